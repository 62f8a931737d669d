/*
 * Ties the engine's window, sound, drawing and save notices into one loop. Run wraps the caller's
 * step and pause functions so that sound follows them, and hands the wrapped versions to the
 * desktop window, which calls them as it runs.
 */
#include "app/game_window.h"

#include <ostream>

#include "platform/player_prefs.h"
#include "platform/sdl/sdl_system_shell.h"
#include "render/asset_dirs.h"

namespace {

// A failure is reported once and gives null, which is why each use of audio_ tests it first.
std::unique_ptr<engine::sdl::MixerAudio> OpenAudio(std::ostream& err) {
    try {
        return std::make_unique<engine::sdl::MixerAudio>(FindSoundsDir());
    } catch (const std::exception& e) {
        err << "roadguard: playing without sound (" << e.what() << ")\n";
    }
    return nullptr;
}

}  // namespace

GameWindow::GameWindow(const engine::sdl::WindowOptions& options, engine::Engine& engine, std::ostream& err)
    : engine_(engine), desktop_(options), audio_(OpenAudio(err)), renderer_(desktop_.renderer(), engine, FindArtDir()),
      notices_(desktop_.renderer()) {}

engine::sdl::WindowRunStats GameWindow::Run(const engine::sdl::DesktopWindow::Step& step,
                                            const engine::sdl::DesktopWindow::Pause& pause) {
    // The step's answer is kept until the sound is updated, so the last step gets its sound update
    // too.
    const auto stepWithSound = [&](engine::Engine& e, const engine::InputState& input) {
        const bool open = step(e, input);
        if (audio_) audio_->Update();
        return open;
    };
    const auto pauseWithSound = [&](bool paused) {
        if (audio_) audio_->SetPaused(paused);
        // pause defaults to an empty function, and calling that would throw.
        if (pause) pause(paused);
    };
    const auto draw = [&](SDL_Renderer*) {
        // The order sets what lies on top: notices are drawn after the game, over it.
        renderer_.Draw();
        notices_.Update(engine::PlayerPrefs::Store(), engine_.realTime());
        notices_.Draw();
    };
    // The SDL shell is installed for the length of the run and replaced by an empty one
    // afterwards.
    engine::UseSystemShell(engine::sdl::SdlSystemShell());
    const auto stats = desktop_.Run(engine_, draw, stepWithSound, pauseWithSound);
    engine::UseSystemShell({});
    return stats;
}
