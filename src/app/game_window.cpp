/*
 * Joins the desktop window, the sound and the frame drawing around one engine. Run wraps the
 * caller's step and pause functions, so each step is followed by a sound update, and a pause
 * reaches the sound before it reaches the caller.
 */
#include "app/game_window.h"

#include <ostream>

#include "render/asset_dirs.h"

namespace {

// A null result stands for silent play, which is why Run tests audio_ before each use.
std::unique_ptr<engine::sdl::MixerAudio> OpenAudio(std::ostream& err) {
    try {
        return std::make_unique<engine::sdl::MixerAudio>(FindSoundsDir());
    } catch (const std::exception& e) {
        err << "roadguard: playing without sound (" << e.what() << ")\n";
    }
    return nullptr;
}

}  // namespace

// Members are built in the order the class declares them; renderer_ takes the window's SDL
// renderer, so desktop_ must stay declared before it.
GameWindow::GameWindow(const engine::sdl::WindowOptions& options, engine::Engine& engine, std::ostream& err)
    : engine_(engine), desktop_(options), audio_(OpenAudio(err)), renderer_(desktop_.renderer(), engine, FindArtDir()) {}

engine::sdl::WindowRunStats GameWindow::Run(const engine::sdl::DesktopWindow::Step& step,
                                            const engine::sdl::DesktopWindow::Pause& pause) {
    const auto stepWithSound = [&](engine::Engine& e, const engine::InputState& input) {
        const bool open = step(e, input);
        if (audio_) audio_->Update();
        return open;
    };
    const auto pauseWithSound = [&](bool paused) {
        if (audio_) audio_->SetPaused(paused);
        if (pause) pause(paused);
    };
    return desktop_.Run(engine_, [&](SDL_Renderer*) { renderer_.Draw(); }, stepWithSound, pauseWithSound);
}
