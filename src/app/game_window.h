#pragma once

#include <iosfwd>
#include <memory>

#include "platform/sdl/desktop_window.h"
#include "platform/sdl/mixer_audio.h"
#include "render/game_renderer.h"
#include "render/store_notices.h"

// The game in its desktop window: the engine's frames drawn with the save's notices over them, its
// sound played, fixed steps.
class GameWindow {
public:
    // Without an audio device it says so on err and plays silent. Throws std::runtime_error when
    // no window can be opened.
    GameWindow(const engine::sdl::WindowOptions& options, engine::Engine& engine, std::ostream& err);

    // Runs until the window is closed or a step returns false; pause is told of the application's
    // pauses as the window sees them.
    engine::sdl::WindowRunStats Run(const engine::sdl::DesktopWindow::Step& step,
                                    const engine::sdl::DesktopWindow::Pause& pause = {});

private:
    engine::Engine& engine_;
    engine::sdl::DesktopWindow desktop_;
    std::unique_ptr<engine::sdl::MixerAudio> audio_;
    GameRenderer renderer_;
    StoreNotices notices_;
};
