#pragma once

#include <cstdint>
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
//
// A picture drawn at the same whole-pixel size for some frames running also gets a copy at exactly
// that size, the raster stretched once as the renderer would stretch it each frame: the software
// renderer copies a texture at its own size many times faster than it stretches one. Sizes that
// keep changing (a zoom, a pop) are stretched as before, a few copies at most are made a frame, and
// a copy not drawn for a while is let go.
class SpriteTextures {
public:
    SpriteTextures(SDL_Renderer* renderer, SvgArt& art);
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // A texture to draw the picture over width x height pixels; null when there is no such picture.
    SDL_Texture* Get(const std::string& name, float width, float height);
    // Called once a frame, before its pictures are asked for.
    void StartFrame();
    SvgArt& art() { return art_; }

private:
    static constexpr int kLargest = 4096;
    static constexpr std::uint64_t kFramesKept = 120;
    static constexpr std::uint64_t kSteadyFrames = 8;
    static constexpr int kCopiesPerFrame = 4;

    using Key = std::tuple<std::string, int, int>;
    struct SizedCopy {
        SDL_Texture* texture = nullptr;
        std::uint64_t firstFrame = 0;  // of the frames running it has been drawn at this size
        std::uint64_t lastFrame = 0;
    };

    SDL_Texture* Raster(const std::string& name, const ArtInfo& info, float width, float height, Key* rasterKey);
    SDL_Texture* SizedCopyOf(const Key& rasterKey, int width, int height);

    SDL_Renderer* renderer_;
    SvgArt& art_;
    std::map<Key, SDL_Texture*> textures_;
    std::map<Key, SizedCopy> copies_;  // a null texture: asked for once, not made yet
    std::uint64_t frame_ = 1;
    int copiesMade_ = 0;  // this frame
};

}  // namespace engine::sdl
