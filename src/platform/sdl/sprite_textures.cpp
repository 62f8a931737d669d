/*
 * Caches textures by picture name and raster size. Get rounds the drawn size up to a power-of-two
 * step of the natural size, so small changes in size find the same entry.
 */
#include "platform/sdl/sprite_textures.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

// The raster size of one axis: the natural size times the power of two that covers the drawn size.
int RasterSize(float natural, float drawn, int largest) {
    const float factor = std::clamp(drawn / std::max(natural, 1.0f), 0.125f, 8.0f);
    // Natural 100 drawn at 150 gives factor 1.5, level 2 and 200 pixels. The small slack keeps a
    // factor a hair above 1 from doubling the raster.
    const float level = std::exp2(std::ceil(std::log2(factor) - 1e-4f));
    return std::clamp(static_cast<int>(std::ceil(natural * level)), 1, largest);
}

}  // namespace

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, SvgArt& art) : renderer_(renderer), art_(art) {}

SpriteTextures::~SpriteTextures() {
    for (auto& [key, texture] : textures_)
        if (texture) SDL_DestroyTexture(texture);
}

SDL_Texture* SpriteTextures::Get(const std::string& name, float width, float height) {
    const ArtInfo* info = art_.Info(name);
    if (!info) return nullptr;
    const auto key =
        std::make_tuple(name, RasterSize(info->width, width, kLargest), RasterSize(info->height, height, kLargest));
    auto it = textures_.find(key);
    if (it != textures_.end()) return it->second;
    SDL_Texture* texture = nullptr;
    if (SDL_Surface* surface = art_.Rasterize(name, std::get<1>(key), std::get<2>(key))) {
        texture = SDL_CreateTextureFromSurface(renderer_, surface);
        SDL_FreeSurface(surface);
        if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    // A failed attempt is stored as null and not repeated.
    return textures_[key] = texture;
}

}  // namespace engine::sdl
