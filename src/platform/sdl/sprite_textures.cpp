/*
 * Turns named SVG pictures into SDL textures and caches them at two levels. Get first finds or
 * makes a raster at a power-of-two scale, then asks for a copy at the exact pixel size and falls
 * back to the raster while there is none. StartFrame moves the frame counter on which the copies'
 * ages rest and resets the per-frame limit. Rasters stay until the destructor, which needs the
 * renderer still alive.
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
    // A picture 100 wide drawn at 130 has factor 1.3, rounded up to level 2 and so 200 pixels. The
    // small subtraction keeps a ratio a hair above a power of two, such as 100.005 over 100, from
    // doubling the raster.
    const float level = std::exp2(std::ceil(std::log2(factor) - 1e-4f));
    return std::clamp(static_cast<int>(std::ceil(natural * level)), 1, largest);
}

// Takes over the surface and frees it even when no texture could be made.
SDL_Texture* TextureOf(SDL_Renderer* renderer, SDL_Surface* surface) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, SvgArt& art) : renderer_(renderer), art_(art) {}

SpriteTextures::~SpriteTextures() {
    for (auto& [key, texture] : textures_)
        if (texture) SDL_DestroyTexture(texture);
    for (auto& [key, copy] : copies_)
        if (copy.texture) SDL_DestroyTexture(copy.texture);
}

void SpriteTextures::StartFrame() {
    ++frame_;
    copiesMade_ = 0;
    std::erase_if(copies_, [&](auto& entry) {
        const SizedCopy& copy = entry.second;
        if (frame_ - copy.lastFrame <= kFramesKept) return false;
        if (copy.texture) SDL_DestroyTexture(copy.texture);
        return true;
    });
}

SDL_Texture* SpriteTextures::Get(const std::string& name, float width, float height) {
    const ArtInfo* info = art_.Info(name);
    if (!info) return nullptr;
    Key rasterKey;
    SDL_Texture* raster = Raster(name, *info, width, height, &rasterKey);
    if (!raster) return nullptr;
    const int w = static_cast<int>(std::lround(width)), h = static_cast<int>(std::lround(height));
    if ((w == std::get<1>(rasterKey) && h == std::get<2>(rasterKey)) || w < 1 || h < 1 || w > kLargest ||
        h > kLargest)
        return raster;
    SDL_Texture* copy = SizedCopyOf(rasterKey, w, h);
    return copy ? copy : raster;
}

SDL_Texture* SpriteTextures::Raster(const std::string& name, const ArtInfo& info, float width, float height,
                                    Key* rasterKey) {
    *rasterKey = std::make_tuple(name, RasterSize(info.width, width, kLargest), RasterSize(info.height, height, kLargest));
    auto it = textures_.find(*rasterKey);
    if (it != textures_.end()) return it->second;
    SDL_Surface* surface = art_.Rasterize(name, std::get<1>(*rasterKey), std::get<2>(*rasterKey));
    // A failure is stored as null, so it is not rasterised again on each draw.
    return textures_[*rasterKey] = surface ? TextureOf(renderer_, surface) : nullptr;
}

SDL_Texture* SpriteTextures::SizedCopyOf(const Key& rasterKey, int width, int height) {
    const auto& [name, rasterW, rasterH] = rasterKey;
    SizedCopy& copy = copies_[std::make_tuple(name, width, height)];
    // A skipped frame restarts the count. Drawn from frame 10 on without a gap, a size reaches 17
    // - 10 + 1 = 8 in frame 17 and may then get its copy.
    if (copy.lastFrame + 1 < frame_) copy.firstFrame = frame_;
    copy.lastFrame = frame_;
    if (copy.texture || frame_ - copy.firstFrame + 1 < kSteadyFrames || copiesMade_ >= kCopiesPerFrame)
        return copy.texture;
    ++copiesMade_;
    // TextureOf freed the raster's surface, so the picture is drawn once more to get at its
    // pixels.
    SDL_Surface* raster = art_.Rasterize(name, rasterW, rasterH);
    if (!raster) return nullptr;
    SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, raster->format->format);
    if (sized) {
        // Plain copying carries the alpha over; blending would mix the picture with the empty
        // target.
        SDL_SetSurfaceBlendMode(raster, SDL_BLENDMODE_NONE);
        if (SDL_BlitScaled(raster, nullptr, sized, nullptr) == 0) copy.texture = TextureOf(renderer_, sized);
        else SDL_FreeSurface(sized);
    }
    SDL_FreeSurface(raster);
    return copy.texture;
}

}  // namespace engine::sdl
