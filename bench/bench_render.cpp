#include <benchmark/benchmark.h>

#include <filesystem>

#include "bots/match_frames.h"
#include "bots/menu_run.h"
#include "bots/screen_targets.h"
#include "gameplay_ui/match_input.h"
#include "guns/gun.h"
#include "platform/memory_settings_store.h"
#include "platform/particle_system.h"
#include "platform/sdl/offscreen_canvas.h"
#include "render/asset_dirs.h"
#include "render/game_renderer.h"
#include "scenes/content_dir.h"

namespace {

constexpr double kMidWaveSeconds = 45;

// Plays map 1 with the reference bot to mid-wave and hands that frame's runner to `measure`.
template <typename Measure>
void AtMidWaveOfMapOne(benchmark::State& state, Measure measure) {
    const auto dataDir = std::filesystem::temp_directory_path() / "roadguard-bench-render";
    std::filesystem::remove_all(dataDir);
    MatchOptions options;
    options.dataDir = dataDir;
    options.contentDir = FindContentDir();
    const auto bot = MakeBot("reference");
    bool reached = false;
    RunMatchFrames(options, *bot, [&](MatchFrame& f) {
        if (f.matchSeconds < kMidWaveSeconds) return !f.decided;
        reached = true;
        measure(f.run);
        return false;
    });
    std::filesystem::remove_all(dataDir);
    if (!reached) state.SkipWithError("the match did not reach mid-wave");
}

// The window's frame (854 x 480) drawn again and again by the software renderer, caches warm.
// Each draw is flushed, so none of it waits in SDL's queue past the timing. Goal: 4 ms.
void BM_DrawMidWaveFrameSoftware(benchmark::State& state) {
    AtMidWaveOfMapOne(state, [&](engine::HeadlessRunner& run) {
        engine::sdl::OffscreenCanvas canvas(854, 480);
        GameRenderer renderer(canvas.renderer(), run.engine(), FindArtDir());
        renderer.Draw();
        for (auto _ : state) {
            renderer.Draw();
            SDL_RenderFlush(canvas.renderer());
        }
    });
}
BENCHMARK(BM_DrawMidWaveFrameSoftware)->Unit(benchmark::kMillisecond);

// The screen point of the first gun in play, to tap it open.
std::optional<engine::Vector3> FirstGunOnScreen() {
    const MatchInput* input = MatchInput::instance.get();
    if (!input || !input->objectGunParent) return std::nullopt;
    for (const engine::GameObject* child : input->objectGunParent->children())
        if (child->activeSelf() && child->GetComponent<Gun>()) return ScreenPointOf(*child);
    return std::nullopt;
}

// The same frame with the first gun's menu open over the bottom of the screen. Goal: 4 ms.
void BM_DrawMidWaveFrameWithGunMenuOpen(benchmark::State& state) {
    AtMidWaveOfMapOne(state, [&](engine::HeadlessRunner& run) {
        const auto gun = FirstGunOnScreen();
        if (!gun) {
            state.SkipWithError("no gun is in play at mid-wave");
            return;
        }
        run.Tap(*gun);
        run.RunFrames(120);
        engine::sdl::OffscreenCanvas canvas(854, 480);
        GameRenderer renderer(canvas.renderer(), run.engine(), FindArtDir());
        renderer.Draw();
        for (auto _ : state) {
            renderer.Draw();
            SDL_RenderFlush(canvas.renderer());
        }
    });
}
BENCHMARK(BM_DrawMidWaveFrameWithGunMenuOpen)->Unit(benchmark::kMillisecond);

// The same frame with 300 particles alive over the middle of the map. Goal: 6 ms.
void BM_DrawMidWaveFrameWith300Particles(benchmark::State& state) {
    AtMidWaveOfMapOne(state, [&](engine::HeadlessRunner& run) {
        engine::GameObject* sparks = run.engine().CreateObject("Sparks");
        auto* system = sparks->AddComponent<engine::ParticleSystem>();
        system->sprite = engine::SpriteNamed("efx/HitBullet");
        system->emissionRate = 600;
        system->lifetime = 10;
        system->speed = 1.5f;
        system->maxParticles = 300;
        system->Simulate(1, true);
        if (system->particles().size() != 300) {
            state.SkipWithError("the system did not fill up to 300 particles");
            return;
        }
        engine::sdl::OffscreenCanvas canvas(854, 480);
        GameRenderer renderer(canvas.renderer(), run.engine(), FindArtDir());
        renderer.Draw();
        for (auto _ : state) {
            renderer.Draw();
            SDL_RenderFlush(canvas.renderer());
        }
    });
}
BENCHMARK(BM_DrawMidWaveFrameWith300Particles)->Unit(benchmark::kMillisecond);

// As the window plays: the match moves on a frame between draws (the step is not counted).
void BM_DrawMidWaveFramesAsPlayed(benchmark::State& state) {
    AtMidWaveOfMapOne(state, [&](engine::HeadlessRunner& run) {
        engine::sdl::OffscreenCanvas canvas(854, 480);
        GameRenderer renderer(canvas.renderer(), run.engine(), FindArtDir());
        renderer.Draw();
        for (auto _ : state) {
            state.PauseTiming();
            run.RunFrame();
            state.ResumeTiming();
            renderer.Draw();
            SDL_RenderFlush(canvas.renderer());
        }
    });
}
BENCHMARK(BM_DrawMidWaveFramesAsPlayed)->Unit(benchmark::kMillisecond);

// From nothing to the first frame of the menu on the screen, as the window starts: the content
// read, the start-up scene run into the menu scene, and the menu's first frame drawn by the
// software renderer with its art rasterised afresh. Goal: 300 ms once the files are in the cache.
void BM_StartUpToFirstMenuFrame(benchmark::State& state) {
    for (auto _ : state) {
        MenuRun menu(std::make_shared<engine::MemorySettingsStore>(), FindContentDir());
        if (!menu.RunToMenu()) {
            state.SkipWithError("the menu did not come up");
            return;
        }
        engine::sdl::OffscreenCanvas canvas(854, 480);
        GameRenderer renderer(canvas.renderer(), menu.engine(), FindArtDir());
        renderer.Draw();
        SDL_RenderFlush(canvas.renderer());
    }
}
BENCHMARK(BM_StartUpToFirstMenuFrame)->Unit(benchmark::kMillisecond);

}  // namespace
