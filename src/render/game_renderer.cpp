/*
 * Joins the frame renderer and the map scenery by installing the scenery as underlay.
 */
#include "render/game_renderer.h"

GameRenderer::GameRenderer(SDL_Renderer* renderer, const engine::Engine& engine, const std::filesystem::path& artDir)
    : engine_(engine), frames_(renderer, artDir), scenery_(engine) {
    // The callback holds this, so the object must stay at its address.
    frames_.SetUnderlay([this](engine::sdl::FrameRenderer& r, const engine::sdl::CameraView& v) { scenery_(r, v); });
}
