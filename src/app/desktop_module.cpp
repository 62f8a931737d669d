/*
 * Loads the desktop module from the program's own folder and runs the commands that live in it.
 * Run looks up the word, gets the table through Commands and calls the matching entry; nullopt
 * tells the caller to try the command elsewhere. Replay takes another way: it runs as a headless
 * command with a loop that fetches the table when frames are to be shown.
 */
#include "app/desktop_module.h"

#include <dlfcn.h>

#include <stdexcept>

#include "app/replay_command.h"
#include "platform/dynamic_symbol.h"
#include "platform/process_command_runner.h"

namespace {

// Each failure throws with its reason. RTLD_NOW resolves the module's functions at load, so a
// missing one shows up here and not in the middle of a game.
const DesktopCommands* Load() {
    const auto program = engine::ProcessCommandRunner::ThisProgram();
    if (program.empty()) throw std::runtime_error("cannot find the desktop module: the program's own path is unknown");
    const std::string file = (program.parent_path() / DesktopModule::kFileName).string();
    // Kept open to the process's end: the window's libraries keep threads and handlers of their own.
    void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!library) throw std::runtime_error(std::string("cannot load the desktop module: ") + dlerror());
    const DesktopCommands* (*entry)() = nullptr;
    engine::BindSymbol(library, "roadguard_desktop_commands", entry);
    if (!entry) throw std::runtime_error("the desktop module " + file + " has no roadguard_desktop_commands");
    const DesktopCommands* commands = entry();
    // The version is compared before the table's function pointers are used, as another layout
    // could have them at other places.
    if (!commands || commands->version != DesktopCommands::kVersion)
        throw std::runtime_error("the desktop module " + file + " was built for another version of the program");
    return commands;
}

// "replay --window": the module is loaded once the match is ready to be shown.
FrameLoop WindowReplayLoop(std::ostream& err) {
    // The loop holds err by reference, so the stream must outlive it.
    return [&err](engine::HeadlessRunner& run, const std::function<bool()>& frame) {
        return DesktopModule::Commands().showReplay(run, frame, err);
    };
}

// Where the module's table keeps the command the word names; none for the headless commands.
DesktopCommands::Command DesktopCommands::*CommandNamed(const std::string& word) {
    if (word == "play") return &DesktopCommands::play;
    if (word == "screenshot") return &DesktopCommands::screenshot;
    if (word == "notify") return &DesktopCommands::notify;
    return nullptr;
}

}  // namespace

std::optional<int> DesktopModule::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) return std::nullopt;
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (args[0] == "replay") return RunReplayCommand(rest, out, err, WindowReplayLoop(err));
    const auto command = CommandNamed(args[0]);
    if (!command) return std::nullopt;
    const DesktopCommands* commands = nullptr;
    // The try covers loading alone; what the command itself throws goes on to the caller.
    try {
        commands = &Commands();
    } catch (const std::runtime_error& e) {
        err << "roadguard " << args[0] << ": " << e.what() << '\n';
        return 1;
    }
    return (commands->*command)(rest, out, err);
}

const DesktopCommands& DesktopModule::Commands() {
    // Initialised once, even with several threads calling. If Load throws, the static stays unset
    // and the next call tries again.
    static const DesktopCommands* const commands = Load();
    return *commands;
}
