/*
 * Plays matches with a bot through the simulate command and checks the JSON result, the messages,
 * the exit code and what the save holds afterwards. The Simulate tests call RunSimulateCommand
 * inside the test process with a TempDir as data folder. The SaveLock tests start the real program
 * instead, since they need separate processes to compete for one save. The exit codes expected
 * here are 0 for a match played to its end, won or lost, 1 for a refusal, 2 for a wrong command
 * line, 3 for a timeout and 6 for progress that could not be saved.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/simulate_command.h"
#include "platform/faulty_vfs.h"
#include "platform/player_prefs.h"
#include "platform/sqlite_settings_store.h"
#include "platform/temp_dir.h"

extern char** environ;

namespace {

struct Outcome {
    int code;
    nlohmann::ordered_json result;
    std::string err;
};

Outcome Simulate(std::vector<std::string> args, const std::filesystem::path& dataDir) {
    // Put in front so that a row ending in an option without its value, such as a bare --map,
    // still ends that way when parsed.
    args.insert(args.begin(), {"--data-dir", dataDir.string()});
    std::ostringstream out, err;
    const int code = RunSimulateCommand(args, out, err);
    // Parsing empty text would throw, so a refusal that prints nothing yields a null result.
    nlohmann::ordered_json result = out.str().empty() ? nlohmann::ordered_json() : nlohmann::ordered_json::parse(out.str());
    return {code, result, err.str()};
}

TEST(Simulate, TheReferenceBotWinsMap1ByTouchesThroughEveryLessonAndTheSaveKeepsTheResult) {
    TempDir dir;
    const Outcome run = Simulate({"--map", "1", "--seed", "1"}, dir.path());
    ASSERT_EQ(run.code, 0) << run.err;
    const auto& r = run.result;
    EXPECT_EQ(r["result"], "win");
    EXPECT_GE(r["stars"].get<int>(), 3);
    EXPECT_GT(r["kills"].get<int>(), 0);
    EXPECT_GT(r["moneyTotal"].get<int>(), 0);
    EXPECT_EQ(r["wave"], r["waves"]);
    EXPECT_GT(r["gcoinAfter"].get<int>(), r["gcoinBefore"].get<int>());
    std::vector<std::string> keys;
    for (const auto& [key, value] : r.items()) keys.push_back(key);
    // ordered_json keeps the fields as printed, so this pins both their names and their order; a
    // field added to the report must be added here.
    EXPECT_EQ(keys, (std::vector<std::string>{"map", "difficulty", "seed", "bot", "result", "stars", "health",
                                              "healthDefault", "wave", "waves", "kills", "moneyTotal", "money",
                                              "gcoinBefore", "gcoinAfter", "itemsUsed", "tutorial", "gameSeconds", "frames",
                                              "wallMs"}));
    // A copy, because pairs are erased from it. For example placeGun, addGun, upgrade, upgrade,
    // hellFire shrinks to placeGun, upgrade, hellFire; an addGun not followed by upgrade stays and
    // fails the comparison.
    std::vector<std::string> lessons = r["tutorial"];
    // A prompt for another gun restarts the gun lessons with the next minigun.
    for (auto it = lessons.begin(); it != lessons.end();)
        it = *it == "addGun" && it + 1 != lessons.end() && it[1] == "upgrade" ? lessons.erase(it, it + 2) : it + 1;
    EXPECT_EQ(lessons, (std::vector<std::string>{"placeGun", "upgrade", "hellFire", "weakestTarget", "item1", "item2",
                                                 "airStrike"}));

    auto store = engine::SqliteSettingsStore::Open(dir.path() / engine::SqliteSettingsStore::kFileName);
    EXPECT_EQ(std::get<int>(*store->Get("Coin")), r["gcoinAfter"].get<int>());
    EXPECT_EQ(std::get<int>(*store->Get("NumberStar1")), r["stars"].get<int>());
    EXPECT_EQ(std::get<int>(*store->Get("MapMax")), 2);
    EXPECT_EQ(std::get<int>(*store->Get("PassLevel1")), 1);
}

TEST(Simulate, Map12ReportsTheItemsTheReferenceBotUsed) {
    TempDir dir;
    const Outcome run = Simulate({"--map", "12", "--bot", "reference"}, dir.path());
    ASSERT_EQ(run.code, 0) << run.err;
    const auto& used = run.result["itemsUsed"];
    ASSERT_TRUE(used.is_object());
    std::vector<std::string> keys;
    for (const auto& [key, value] : used.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"item1", "item2", "item3", "item4", "item5", "item6", "item7", "item8"}));
    EXPECT_EQ(used["item5"], 2) << "the map's gift, both spent";
    EXPECT_EQ(run.result["tutorial"], nlohmann::ordered_json::array()) << "no lessons but on map 1";
}

// Map 1 would hold an idle player for good: its tutorial freezes the game until a gun is placed.
TEST(Simulate, TheIdleBotLoses) {
    TempDir dir;
    const Outcome run = Simulate({"--map", "2", "--bot", "idle"}, dir.path());
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.result["result"], "lose");
    EXPECT_EQ(run.result["stars"], 0);
    EXPECT_EQ(run.result["health"], 0);
    EXPECT_EQ(run.result["gcoinAfter"], 0);
}

TEST(Simulate, TheSameArgumentsGiveTheSameMatch) {
    // Two folders, because a second match in the first one would start from the coins and progress
    // already saved there.
    TempDir a, b;
    Outcome first = Simulate({"--map", "1", "--seed", "5", "--difficulty", "hard"}, a.path());
    Outcome second = Simulate({"--map", "1", "--seed", "5", "--difficulty", "hard"}, b.path());
    // Measured in real time, so it differs between equal matches; gameSeconds and frames stay in
    // the comparison.
    first.result.erase("wallMs");
    second.result.erase("wallMs");
    EXPECT_EQ(first.result, second.result);
    EXPECT_EQ(first.result["difficulty"], "hard");
}

TEST(Simulate, TimeoutAndCommandLineErrors) {
    TempDir dir;
    const Outcome timeout = Simulate({"--map", "1", "--max-seconds", "5"}, dir.path());
    EXPECT_EQ(timeout.code, 3);
    EXPECT_EQ(timeout.result["result"], "timeout");
    // Each row must exit 2 with its message. The values for --max-seconds cover zero, too large
    // and not finite. nan needs its own row because comparisons with it are false, so a test for
    // "below or above the limits" would let it through.
    const std::pair<std::vector<std::string>, const char*> bad[] = {
        {{}, "--map is required"},
        {{"--map", "0"}, "--map 0: no such map; the maps are 1 to 38"},
        {{"--map", "1", "--bot", "clever"}, "bad value for --bot"},
        {{"--map", "1", "--difficulty", "Hard"}, "bad value for --difficulty"},
        {{"--map", "1", "--frobnicate", "1"}, "unknown option --frobnicate"},
        {{"--map"}, "--map needs a value"},
        {{"--map", "1", "--max-seconds", "0"}, "bad value for --max-seconds"},
        {{"--map", "1", "--max-seconds", "14401"}, "bad value for --max-seconds"},
        {{"--map", "1", "--max-seconds", "1e300"}, "bad value for --max-seconds"},
        {{"--map", "1", "--max-seconds", "inf"}, "bad value for --max-seconds"},
        {{"--map", "1", "--max-seconds", "nan"}, "bad value for --max-seconds"},
    };
    for (const auto& [args, message] : bad) {
        const Outcome run = Simulate(args, dir.path());
        EXPECT_EQ(run.code, 2) << message;
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    }
    const Outcome missing = Simulate({"--map", "1", "--content", (dir.path() / "nothing").string()}, dir.path());
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.err.find("bad content"), std::string::npos) << missing.err;
}

// Through the menu the save decides what can be played: after two wins map 3 is open and plays.
TEST(Simulate, FromTheMenuPlaysMap3AfterTwoWinsAndRefusesWhatIsStillLocked) {
    TempDir dir;
    // A lost match also exits 0, so it is the map 3 run below being accepted that shows both maps
    // were won. The order matters, as each win opens the next map.
    for (const char* map : {"1", "2"}) ASSERT_EQ(Simulate({"--from-menu", "--map", map}, dir.path()).code, 0);
    const Outcome third = Simulate({"--from-menu", "--map", "3"}, dir.path());
    ASSERT_EQ(third.code, 0) << third.err;
    EXPECT_EQ(third.result["map"], 3);
    EXPECT_EQ(third.result["result"], "win");
    const Outcome locked = Simulate({"--from-menu", "--map", "9"}, dir.path());
    EXPECT_EQ(locked.code, 1);
    EXPECT_EQ(locked.err, "roadguard simulate: map 9 is still locked in this save\n");
    const Outcome hard = Simulate({"--from-menu", "--difficulty", "hard", "--map", "2"}, dir.path());
    EXPECT_EQ(hard.code, 1);
    EXPECT_EQ(hard.err, "roadguard simulate: hard is still locked in this save (it opens once normal's map 11 is open)\n");
}

}  // namespace

namespace {

namespace fs = std::filesystem;

// A save found damaged is kept under a name containing ".damaged-"; the result is empty when none
// was set aside.
std::vector<fs::path> DamagedCopies(const fs::path& folder) {
    std::vector<fs::path> copies;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) copies.push_back(entry.path());
    return copies;
}

void SeedCoin(const fs::path& folder, int coin) {
    // The store is a temporary, closed at the end of the statement, so the command run next can
    // take the save.
    engine::SqliteSettingsStore::Open(folder / engine::SqliteSettingsStore::kFileName)->Set("Coin", coin);
}

int SavedInt(const fs::path& folder, const std::string& key) {
    const auto value = engine::SqliteSettingsStore::Open(folder / engine::SqliteSettingsStore::kFileName)->Get(key);
    // -1 stands for a missing key; a value saved as another kind than int makes std::get throw.
    return value ? std::get<int>(*value) : -1;
}

// The disk fills up once the match is under way: the win's reward cannot be saved, and the exit says so.
TEST(Simulate, ADiskThatFillsUpInPlayIsReportedAndFailsTheRun) {
    TempDir dir;
    SeedCoin(dir.path(), 100);
    // Declared outside the block so that the result outlives the faulty file layer, which must be
    // gone before the save is reopened below.
    Outcome run;
    {
        FaultyVfs vfs;
        // The allowance has to fall inside the match: too small and the check of Map below fails,
        // too large and the reward is saved after all.
        vfs.FailWritesAfter(30);
        run = Simulate({"--map", "1", "--seed", "1"}, dir.path());
    }
    // The match is played to its end although saving failed, so the result still says win; the
    // exit code and the messages tell of the loss.
    EXPECT_EQ(run.code, 6) << run.err;
    EXPECT_EQ(run.result["result"], "win");
    EXPECT_NE(run.err.find("roadguard simulate: Progress cannot be saved (disk full)"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("the progress of this match is not saved (disk full)"), std::string::npos) << run.err;
    // A full disk is no damage, so the save must stay in place and not be moved aside.
    EXPECT_TRUE(DamagedCopies(dir.path()).empty());
    EXPECT_EQ(SavedInt(dir.path(), "Map"), 1) << "the match's first writes went through";
    EXPECT_EQ(SavedInt(dir.path(), "Coin"), 100) << "the file keeps its last good state";

    const Outcome again = Simulate({"--map", "1", "--seed", "1"}, dir.path());
    EXPECT_EQ(again.code, 0) << again.err;
    EXPECT_EQ(again.result["gcoinBefore"], 100);
    EXPECT_EQ(SavedInt(dir.path(), "Coin"), again.result["gcoinAfter"].get<int>());
}

TEST(Simulate, ASaveSetAsideIsToldOnStderr) {
    TempDir dir;
    std::ofstream(dir.path() / engine::SqliteSettingsStore::kFileName, std::ios::binary) << std::string(4096, '#');
    const Outcome run = Simulate({"--map", "1", "--max-seconds", "2"}, dir.path());
    EXPECT_EQ(run.code, 3) << run.err;
    EXPECT_NE(run.err.find("roadguard simulate: The settings file"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("it was moved to"), std::string::npos) << run.err;
    EXPECT_EQ(DamagedCopies(dir.path()).size(), 1u);
}

// A roadguard process, its stdout and stderr kept in files beside each other.
class RoadguardProcess {
public:
    // Starts the program without waiting for it, so two can run at once. The stdout file takes the
    // stderr file's name with another ending: first.txt gives first.out.
    RoadguardProcess(const std::vector<std::string>& args, const fs::path& errFile) {
        const fs::path outFile = fs::path(errFile).replace_extension(".out");
        std::vector<std::string> words = {ROADGUARD_BINARY};
        words.insert(words.end(), args.begin(), args.end());
        // Holds pointers into words, which must not change from here until the spawn; the null
        // ends the list.
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // These opens happen in the child, so the test's own output is untouched; O_TRUNC clears
        // what an earlier process left in the same file.
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn(&pid_, ROADGUARD_BINARY, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
    }
    // Waits for the exit; its code, or -1 when it did not exit by itself.
    int Wait() {
        // The wait reaps the child, so call this once for each process.
        int status = 0;
        ::waitpid(pid_, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
};

std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(SaveLock, EveryCommandIsRefusedAtOnceWhileAnotherRoadguardHoldsTheSave) {
    TempDir dir, logs;
    // The test process itself holds the save, hence its own pid in the expected refusal; held must
    // stay open until every command has exited.
    const auto held = engine::SqliteSettingsStore::Open(dir / engine::SqliteSettingsStore::kFileName);
    const std::string refusal = "this save is in use by another Roadguard (pid " + std::to_string(::getpid()) + ")";
    const std::vector<std::vector<std::string>> commands = {
        {"simulate", "--map", "1", "--data-dir", dir.path().string()},
        {"prefs", "set", "Coin", "5", "--data-dir", dir.path().string()},
        {"prefs", "list", "--data-dir", dir.path().string()},
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(command[0] + " " + command[1]);
        RoadguardProcess process(command, logs / "err.txt");
        EXPECT_EQ(process.Wait(), 1);
        EXPECT_NE(ReadText(logs / "err.txt").find(refusal), std::string::npos) << ReadText(logs / "err.txt");
    }
    EXPECT_FALSE(held->Get("Coin").has_value());
}

// Two matches started together on one save: one is refused or they take turns, and no reward is lost.
TEST(SaveLock, TwoMatchesOnOneSaveNeverLoseAReward) {
    TempDir dir, logs;
    const std::vector<std::string> args = {"simulate", "--map", "1", "--data-dir", dir.path().string()};
    // Both are started before either is waited for, or they would never compete.
    RoadguardProcess first(args, logs / "first.txt");
    RoadguardProcess second(args, logs / "second.txt");
    const int codes[] = {first.Wait(), second.Wait()};
    const pid_t pids[] = {first.pid(), second.pid()};
    const fs::path errs[] = {logs / "first.txt", logs / "second.txt"};
    // The save starts empty, so the final Coin must equal the sum of the rewards. If both matches
    // read 0 and each wrote its own total, the last write would leave one reward instead of two.
    int rewards = 0, played = 0;
    for (int i = 0; i < 2; ++i) {
        if (codes[i] == 0) {
            const auto result = nlohmann::json::parse(ReadText(fs::path(errs[i]).replace_extension(".out")));
            rewards += result["gcoinAfter"].get<int>() - result["gcoinBefore"].get<int>();
            ++played;
            continue;
        }
        EXPECT_EQ(codes[i], 1);
        // The refused process names the other one: index 0 expects the pid at 1 - 0 = 1.
        const std::string refusal = "this save is in use by another Roadguard (pid " + std::to_string(pids[1 - i]) + ")";
        EXPECT_NE(ReadText(errs[i]).find(refusal), std::string::npos) << ReadText(errs[i]);
    }
    ASSERT_GE(played, 1);
    EXPECT_GT(rewards, 0);
    EXPECT_EQ(SavedInt(dir.path(), "Coin"), rewards) << "each played match added its reward";
}

}  // namespace
