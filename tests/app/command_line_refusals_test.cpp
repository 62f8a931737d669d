/*
 * Runs the built game program as a child process and judges it by its exit code, its stderr and
 * the files it leaves behind. Each test lays out a TempDir, lists command lines with the code and
 * message they must give, and passes them through Roadguard or RunProgram, which return an
 * Outcome. Some lists depend on their order, because a simulate run records the match that a later
 * replay reads. The message checks look for a part of stderr, so other lines may stand around it,
 * and the exit code is compared exactly.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/temp_dir.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A code of -1 with empty text means the program could not be started; a program ended by a signal
// has 128 plus the signal's number.
struct Outcome {
    int code = -1;
    std::string err;
};

std::string ReadFile(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

// The environment of this process with some variables set anew.
std::vector<std::string> ChildEnvironment(const std::map<std::string, std::string>& changes) {
    // Entries are split at their first "=", so a value may contain more of them, and try_emplace
    // keeps the first of two entries with the same name. The changes are written last and win over
    // what was inherited. They can replace a variable but not remove it: an empty value still
    // gives the child a "NAME=" line.
    std::map<std::string, std::string> all;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const auto equals = text.find('=');
        if (equals != std::string::npos) all.try_emplace(text.substr(0, equals), text.substr(equals + 1));
    }
    for (const auto& [name, value] : changes) all[name] = value;
    std::vector<std::string> lines;
    for (const auto& [name, value] : all) lines.push_back(name + "=" + value);
    return lines;
}

// Runs a program as a player does, its stdout thrown away and its stderr kept.
Outcome RunProgram(const std::string& program, const std::vector<std::string>& args,
                   const std::map<std::string, std::string>& env = {}) {
    // The stderr file gets a folder of its own, so it cannot disturb the folders a test later
    // checks for being empty.
    const TempDir scratch;
    const std::string errFile = (scratch / "stderr.txt").string();
    std::vector<std::string> words = {program};
    words.insert(words.end(), args.begin(), args.end());
    // The argv and envp arrays only point into `words` and `environment`, so both vectors must be
    // complete before the pointers are taken and stay unchanged until the spawn. The null pointer
    // at the end marks where each array stops.
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<std::string> environment = ChildEnvironment(env);
    std::vector<char*> envp;
    for (std::string& line : environment) envp.push_back(line.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // With /dev/null as its input, a program that tries to read gets end of file at once instead
    // of waiting at the terminal of whoever runs the tests.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // A file, unlike a pipe, does not fill up while nobody reads it, so the parent can wait for
    // the child first and read the whole text afterwards.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    // posix_spawn returns the error number instead of setting errno, and it takes `program` as a
    // path without searching PATH.
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    Outcome outcome;
    if (spawned != 0) return outcome;
    int status = 0;
    waitpid(pid, &status, 0);
    // A crash must not pass for a refusal: a child killed by signal 11 gives 139, which none of
    // the tests expects, where a plain exit gives its own code.
    outcome.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    outcome.err = ReadFile(errFile);
    return outcome;
}

Outcome Roadguard(const std::vector<std::string>& args, const std::map<std::string, std::string>& env = {}) {
    return RunProgram(ROADGUARD_BINARY, args, env);
}

// The is_directory test comes first because is_empty throws on a path that does not exist. A
// folder that was deleted therefore counts as a failure too, not as empty.
bool IsEmptyFolder(const fs::path& folder) { return fs::is_directory(folder) && fs::is_empty(folder); }

// Each command that takes a save, with the words it needs to get as far as opening it.
std::vector<std::vector<std::string>> CommandsWithASave(const TempDir& dir) {
    return {{"play", "--quit-after", "1"},
            {"screenshot", "--map", "1", "--out", (dir / "shot.png").string()},
            {"simulate", "--map", "1", "--max-seconds", "1"},
            {"prefs", "list"},
            {"prefs", "set", "Coin", "5"}};
}

// A folder no one may write in: permissions do not stop root, so root is given sysfs.
fs::path UnwritableFolder(const TempDir& dir) {
    if (::geteuid() == 0) return "/sys";
    const fs::path folder = dir / "locked";
    fs::create_directory(folder);
    // Reading and entering stay allowed, so the program can find and look into the folder, and
    // only making something inside it fails.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    return folder;
}

TEST(CommandLineRefusals, ABadDataFolderIsNamedWithTheReasonAndExits1) {
    const TempDir dir;
    const fs::path file = dir / "a-file";
    std::ofstream(file) << "not a folder";
    const fs::path locked = UnwritableFolder(dir);
    // Three ways to fail: the path is a file, its parent is a file, or its parent takes no new
    // entries. The last text stops at the bracket because the system's reason can differ between
    // the locked folder and sysfs.
    const std::pair<fs::path, std::string> folders[] = {
        {file, "it is a file, not a folder"},
        {file / "save", "it cannot be made (Not a directory)"},
        {locked / "save", "it cannot be made ("},
    };
    for (std::vector<std::string> command : CommandsWithASave(dir)) {
        const std::string name = command[0];
        // The empty word holds the place of the folder, and command.back() fills it in for each
        // case, so one copy of the command serves all three folders.
        command.insert(command.end(), {"--data-dir", ""});
        for (const auto& [folder, reason] : folders) {
            command.back() = folder.string();
            const Outcome run = Roadguard(command);
            EXPECT_EQ(run.code, 1) << name << " " << folder << ": " << run.err;
            const std::string message = "roadguard " + name + ": cannot use the data folder " + folder.string() + ": " + reason;
            EXPECT_NE(run.err.find(message), std::string::npos) << message << "\n" << run.err;
        }
    }
    fs::permissions(locked, fs::perms::owner_all);
}

// A save folder that takes no writes is no refusal: the game plays with progress in memory and says
// so, and a headless match whose progress could not be kept exits 6.
TEST(CommandLineRefusals, AnUnwritableDataFolderIsPlayedInMemoryAndSaysSo) {
    const TempDir dir;
    const fs::path locked = UnwritableFolder(dir);
    const std::string folder = locked.string();
    // The code depends on what the command is for. Listing works without saving and exits 0, while
    // setting a value has no other purpose and exits 1. For simulate, 6 takes the place of the 3
    // that the same short match gives with a writable folder.
    const std::tuple<std::vector<std::string>, int, std::string> runs[] = {
        {{"simulate", "--map", "1", "--max-seconds", "1", "--data-dir", folder}, 6,
         "the progress of this match is not saved"},
        {{"prefs", "list", "--data-dir", folder}, 0, "Progress cannot be saved ("},
        {{"prefs", "set", "Coin", "5", "--data-dir", folder}, 1, "roadguard prefs: could not save"},
    };
    for (const auto& [command, code, message] : runs) {
        const Outcome run = Roadguard(command);
        EXPECT_EQ(run.code, code) << command[0] << " " << command[1] << ": " << run.err;
        EXPECT_NE(run.err.find(message), std::string::npos) << message << "\n" << run.err;
        // The general notice is required in each run as well, beside the message particular to the
        // command.
        EXPECT_NE(run.err.find("Progress cannot be saved"), std::string::npos) << run.err;
    }
    fs::permissions(locked, fs::perms::owner_all);
}

TEST(CommandLineRefusals, APlayersSaveFolderThatCannotBeMadeIsNamedToo) {
    const TempDir dir;
    const fs::path file = dir / "a-file";
    std::ofstream(file) << "not a folder";
    const std::string message = "cannot use the data folder " + (file / "roadguard").string() +
                                ": it cannot be made (Not a directory)";
    for (const std::vector<std::string>& command : {std::vector<std::string>{"play", "--quit-after", "1"},
                                                    std::vector<std::string>{"prefs", "list"}}) {
        // No --data-dir is given, so the folder comes from XDG_DATA_HOME. That names a plain file
        // here, and the "roadguard" folder below it cannot be made.
        const Outcome run = Roadguard(command, {{"XDG_DATA_HOME", file.string()}});
        EXPECT_EQ(run.code, 1) << command[0] << ": " << run.err;
        EXPECT_NE(run.err.find("roadguard " + command[0] + ": " + message), std::string::npos) << run.err;
    }
}

TEST(CommandLineRefusals, AMapThatDoesNotExistIsRefusedWithTheRangeAndExits2) {
    const TempDir dir;
    const fs::path save = dir / "save";
    // Made in advance so that the check at the end means something: IsEmptyFolder is false for a
    // folder that does not exist.
    fs::create_directory(save);
    // 0 and 39 lie just outside the range on either side. "-1" has to be read as the value of
    // --map and refused as a number out of range, not as an unknown flag, while "abc" is no number
    // and gets the other message.
    const std::pair<std::string, std::string> maps[] = {
        {"0", "--map 0: no such map; the maps are 1 to 38"},
        {"39", "--map 39: no such map; the maps are 1 to 38"},
        {"99", "--map 99: no such map; the maps are 1 to 38"},
        {"1000", "--map 1000: no such map; the maps are 1 to 38"},
        {"-1", "--map -1: no such map; the maps are 1 to 38"},
        {"abc", "bad value for --map: \"abc\""},
    };
    const std::vector<std::vector<std::string>> commands = {
        {"play", "--quit-after", "1"},
        {"screenshot", "--out", (dir / "shot.png").string()},
        {"simulate", "--max-seconds", "1"},
    };
    for (std::vector<std::string> command : commands) {
        const std::string name = command[0];
        command.insert(command.end(), {"--data-dir", save.string(), "--map", ""});
        for (const auto& [map, message] : maps) {
            command.back() = map;
            const Outcome run = Roadguard(command);
            EXPECT_EQ(run.code, 2) << name << " --map " << map << ": " << run.err;
            EXPECT_NE(run.err.find("roadguard " + name + ": " + message), std::string::npos) << run.err;
        }
    }
    EXPECT_TRUE(IsEmptyFolder(save)) << "a refused command wrote to its save";
    EXPECT_FALSE(fs::exists(dir / "shot.png"));
}

// Screenshot options out of range or in a combination that means nothing exit 2 with the reason,
// before any match is played.
TEST(CommandLineRefusals, ScreenshotOptionsThatCannotBeMetAreRefused) {
    const TempDir dir;
    const std::string shot = (dir / "shot.png").string();
    // The first three rows also lack --at, yet the bad value is what must be reported, so the
    // value is checked before the combination. The next three have a good value and fail on the
    // combination: with --menu, with "end" in place of seconds, and with no --at at all.
    const std::pair<std::vector<std::string>, std::string> runs[] = {
        {{"--map", "12", "--drop-item", "0"}, "bad value for --drop-item: \"0\""},
        {{"--map", "12", "--drop-item", "9"}, "bad value for --drop-item: \"9\""},
        {{"--map", "12", "--drop-item", "bomb"}, "bad value for --drop-item: \"bomb\""},
        {{"--menu", "--drop-item", "2"}, "--drop-item goes with --map and --at SECONDS"},
        {{"--map", "12", "--drop-item", "2", "--at", "end"}, "--drop-item goes with --map and --at SECONDS"},
        {{"--map", "1", "--drop-item", "1", "--tutorial-hand"}, "--drop-item goes with --map and --at SECONDS"},
        {{"--map", "3", "--open-shop", "coins"}, "bad value for --open-shop: \"coins\""},
        {{"--map", "3", "--open-starter-pack"}, "--open-starter-pack needs --menu"},
    };
    for (const auto& [options, message] : runs) {
        std::vector<std::string> command = {"screenshot", "--out", shot};
        command.insert(command.end(), options.begin(), options.end());
        const Outcome run = Roadguard(command);
        EXPECT_EQ(run.code, 2) << message << ": " << run.err;
        EXPECT_NE(run.err.find("roadguard screenshot: " + message), std::string::npos) << run.err;
    }
    // One check after the loop is enough, since all the rows name the same output file.
    EXPECT_FALSE(fs::exists(shot));
}

TEST(CommandLineRefusals, HeadlessCommandsLeaveThePlayersSaveAloneAndCleanUpAfterThemselves) {
    const TempDir dir;
    // The replay and the picture go beside `home` and `temp`, not into them, so the files asked
    // for do not upset the checks for empty folders.
    const fs::path home = dir / "home", temp = dir / "tmp", replay = dir / "match.json";
    fs::create_directories(home);
    fs::create_directories(temp);
    // HOME and TMPDIR lead the child to folders this test can inspect. XDG_DATA_HOME is overridden
    // too, because a value inherited from the tester's session could send a save somewhere else
    // unnoticed.
    const std::map<std::string, std::string> env = {{"HOME", home.string()}, {"XDG_DATA_HOME", ""}, {"TMPDIR", temp.string()}};
    // The order matters: replay reads the match.json that simulate has just recorded.
    const std::pair<std::vector<std::string>, int> commands[] = {
        {{"simulate", "--map", "1", "--max-seconds", "2", "--record", replay.string()}, 3},
        {{"replay", replay.string()}, 0},
        {{"screenshot", "--map", "1", "--out", (dir / "shot.png").string()}, 0},
    };
    for (const auto& [command, code] : commands) {
        const Outcome run = Roadguard(command, env);
        EXPECT_EQ(run.code, code) << command[0] << ": " << run.err;
        // Checked after each command and not once at the end, so a failure names the command that
        // left something behind.
        EXPECT_TRUE(IsEmptyFolder(home)) << command[0] << " wrote into the player's home";
        EXPECT_TRUE(IsEmptyFolder(temp)) << command[0] << " left its temporary save behind";
    }
}

// The service manager runs "notify" for a reminder booked when the game closed; with bad words or
// no session bus it says why and shows nothing.
TEST(CommandLineRefusals, NotifyRefusesBadWordsAndAMissingSessionBus) {
    // No socket exists at this path, so the connection fails the same way on any machine and no
    // real notification appears on the tester's desktop.
    const std::map<std::string, std::string> kNoBus{{"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/roadguard-test-bus"}};
    // Bad words exit 2 and a missing bus exits 1. The first two rows need no special environment,
    // as the words are refused before a bus matters. The first message runs over the line break,
    // which proves that the usage follows directly after the reason.
    const std::tuple<std::vector<std::string>, std::map<std::string, std::string>, int, std::string> runs[] = {
        {{"notify", "--title", "Roadguard"}, {}, 2, "roadguard notify: --message is missing\nusage: roadguard notify"},
        {{"notify", "--message", "m", "--when", "later"}, {}, 2, "roadguard notify: unknown argument \"--when\""},
        {{"notify", "--title", "Roadguard", "--message", "Come back"}, kNoBus, 1, "notifications: no session bus ("},
        // A text that reads like a flag is a text: "--verbose" is taken only before the command.
        {{"--verbose", "notify", "--title", "--verbose", "--message", "--verbose"}, kNoBus, 1, "notifications: no session bus ("},
    };
    for (const auto& [command, env, code, message] : runs) {
        const Outcome run = Roadguard(command, env);
        EXPECT_EQ(run.code, code) << run.err;
        EXPECT_NE(run.err.find(message), std::string::npos) << message << "\n" << run.err;
    }
}

// The window, drawing, sound and desktop notifications are a module beside the program: without it,
// or with a broken one, the commands that need it say so and exit 1; the headless ones need none.
TEST(CommandLineRefusals, AMissingOrBrokenDesktopModuleIsNamedAndHeadlessCommandsPlayOn) {
    const TempDir dir;
    // The program is copied because it looks for the module in its own folder: beside the copy the
    // test can leave the module out or plant a broken one without touching the build.
    const fs::path program = dir / "roadguard", module = dir / "roadguard_desktop.so", replay = dir / "match.json";
    fs::copy_file(ROADGUARD_BINARY, program);
    const std::pair<std::vector<std::string>, int> headless[] = {
        {{"--version"}, 0},
        {{"simulate", "--map", "1", "--max-seconds", "1", "--data-dir", (dir / "save").string(), "--record", replay.string()}, 3},
        {{"replay", replay.string()}, 0},
    };
    const std::vector<std::string> desktop[] = {
        {"play", "--quit-after", "1", "--data-dir", (dir / "save").string()},
        {"screenshot", "--map", "1", "--out", (dir / "shot.png").string()},
        {"notify", "--title", "Roadguard", "--message", "Come back"},
        {"replay", replay.string(), "--window"},
    };
    // The pass without a module must come first, since the text file written in the second pass
    // stays. The cast gives both entries the type const char*; a bare nullptr beside a string
    // would leave the loop's list without a common type.
    for (const char* contents : {static_cast<const char*>(nullptr), "not a library"}) {
        if (contents) std::ofstream(module) << contents;
        // These run before the desktop commands in each pass, because "replay --window" needs the
        // match.json recorded here; it must fail for want of the module and not for want of a
        // match.
        for (const auto& [command, code] : headless) {
            const Outcome run = RunProgram(program.string(), command);
            EXPECT_EQ(run.code, code) << command[0] << ": " << run.err;
        }
        for (const std::vector<std::string>& command : desktop) {
            const Outcome run = RunProgram(program.string(), command);
            EXPECT_EQ(run.code, 1) << command[0] << ": " << run.err;
            const std::string message = "roadguard " + command[0] + ": cannot load the desktop module: " + module.string();
            EXPECT_NE(run.err.find(message), std::string::npos) << message << "\n" << run.err;
        }
    }
    EXPECT_FALSE(fs::exists(dir / "shot.png"));
}

}  // namespace

namespace {

// The log's lines reach a player only when asked for on the command line, or in the window's file.
TEST(CommandLineLog, VerboseWritesTheLogToStderrAndTheWindowKeepsItBesideTheSave) {
    const TempDir dir;
    // The configuration is a local file that is never created, so the test needs no network, and
    // the command must still exit 0 without it.
    const std::vector<std::string> redeem = {"giftcode", "SPRING", "--data-dir", (dir / "save").string(),
                                             "--remote-config", "file://" + (dir / "missing.json").string()};
    const Outcome quiet = Roadguard(redeem);
    EXPECT_EQ(quiet.code, 0) << quiet.err;
    EXPECT_EQ(quiet.err.find("remote config:"), std::string::npos) << quiet.err;
    // The flag is tried before the command's name and then after its last word. Each round starts
    // from a new copy of `redeem`, so it never appears twice.
    for (const std::size_t at : {std::size_t{0}, redeem.size()}) {
        std::vector<std::string> verbose = redeem;
        verbose.insert(verbose.begin() + static_cast<std::ptrdiff_t>(at), "--verbose");
        const Outcome loud = Roadguard(verbose);
        EXPECT_EQ(loud.code, 0) << loud.err;
        EXPECT_NE(loud.err.find("remote config: "), std::string::npos) << "--verbose at " << at << ": " << loud.err;
    }
    const fs::path save = dir / "window-save";
    // The exit code is left unchecked because it depends on whether the machine has a display;
    // only the log file is required.
    Roadguard({"play", "--quit-after", "1", "--data-dir", save.string()});
    EXPECT_TRUE(fs::exists(save / "roadguard.log")) << "with a display or without, the window's log file is made";
}

}  // namespace
