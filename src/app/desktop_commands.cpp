#include "app/desktop_commands.h"

#include <stdexcept>

#include "app/game_window.h"
#include "app/notify_command.h"
#include "app/play_command.h"
#include "app/screenshot_command.h"
#include "platform/headless/headless_runner.h"

namespace {

// After the replay's last frame the window stays a moment on it.
constexpr int kLingerSteps = 180;

// Shows a replay's frames at the game's pace; the window's own input and focus do not reach the
// match, whose input is the recording's.
bool ShowReplay(engine::HeadlessRunner& run, const std::function<bool()>& frame, std::ostream& err) {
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
}

const DesktopCommands kCommands{DesktopCommands::kVersion, RunPlayCommand, RunScreenshotCommand, RunNotifyCommand,
                                ShowReplay};

}  // namespace

extern "C" const DesktopCommands* roadguard_desktop_commands() { return &kCommands; }
