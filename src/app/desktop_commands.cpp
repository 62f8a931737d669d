#include "app/desktop_commands.h"

#include <stdexcept>

#include "app/game_window.h"
#include "app/notify_command.h"
#include "app/play_command.h"
#include "app/replay_command.h"
#include "app/screenshot_command.h"

namespace {

// After the replay's last frame the window stays a moment on it.
constexpr int kLingerSteps = 180;

// Shows a replay's frames at the game's pace; the window's own input and focus do not reach the
// match, whose input is the recording's.
FrameLoop WindowReplayLoop(std::ostream& err) {
    return [&err](engine::HeadlessRunner& run, const std::function<bool()>& frame) {
        if (!engine::sdl::DesktopWindow::HasDisplay())
            throw std::runtime_error("no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set); "
                                     "without --window the replay plays headless");
        engine::sdl::WindowOptions options;
        options.title = "Roadguard replay";
        options.sendPauseToEngine = false;
        GameWindow window(options, run.engine(), err);
        bool playing = true;
        int lingered = 0;
        window.Run([&](engine::Engine&, const engine::InputState&) {
            if (playing) playing = frame();
            return playing || ++lingered < kLingerSteps;
        });
        return !playing;
    };
}

}  // namespace

std::optional<int> RunDesktopCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) return std::nullopt;
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (args[0] == "play") return RunPlayCommand(rest, out, err);
    if (args[0] == "screenshot") return RunScreenshotCommand(rest, out, err);
    if (args[0] == "replay") return RunReplayCommand(rest, out, err, WindowReplayLoop(err));
    if (args[0] == "notify") return RunNotifyCommand(rest, out, err);
    return std::nullopt;
}
