#pragma once

#include <SDL.h>

#include <filesystem>

#include "platform/engine.h"
#include "platform/sdl/frame_renderer.h"
#include "render/map_scenery.h"

// The game's frames: the engine's objects through every camera, over the scenery of the map.
class GameRenderer {
public:
    GameRenderer(SDL_Renderer* renderer, const engine::Engine& engine, const std::filesystem::path& artDir);

    void Draw() { frames_.Draw(engine_); }
    engine::sdl::FrameRenderer& frames() { return frames_; }

private:
    const engine::Engine& engine_;
    engine::sdl::FrameRenderer frames_;
    MapScenery scenery_;
};
