#pragma once

#include <map>
#include <string>
#include <tuple>

#include "platform/sdl/svg_art.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

// Textures of the SVG pictures, rasterised at the picture's own size times a power of two on each
// axis (the smallest at least as large as the size drawn, from 1/8 to 8), and scaled from there by
// the renderer. A picture stretched a little more every frame (a beam, a health bar) so makes a
// handful of textures, not one a frame.
class SpriteTextures {
public:
    SpriteTextures(SDL_Renderer* renderer, SvgArt& art);
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // A texture to draw the picture over width x height pixels; null when there is no such picture.
    SDL_Texture* Get(const std::string& name, float width, float height);
    SvgArt& art() { return art_; }

private:
    static constexpr int kLargest = 4096;

    SDL_Renderer* renderer_;
    SvgArt& art_;
    std::map<std::tuple<std::string, int, int>, SDL_Texture*> textures_;
};

}  // namespace engine::sdl
