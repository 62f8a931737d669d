#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
class HeadlessRunner;
}

// The commands that draw or reach the desktop, as the desktop module hands them to the program
// (desktop_module.h loads it). Both sides are built together; the version says which layout of this
// table a module was built with.
struct DesktopCommands {
    using Command = int (*)(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

    static constexpr int kVersion = 1;

    int version = kVersion;
    Command play = nullptr;
    Command screenshot = nullptr;
    Command notify = nullptr;
    // Shows a replay's frames in a window, as the FrameLoop of "replay --window" (bots/match_session.h).
    bool (*showReplay)(engine::HeadlessRunner& run, const std::function<bool()>& frame, std::ostream& err) = nullptr;
};

// The desktop module's one entry point, looked up by this name.
extern "C" const DesktopCommands* roadguard_desktop_commands();
