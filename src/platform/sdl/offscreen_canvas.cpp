/*
 * Owns a 32-bit surface and a software renderer that draws into its memory, so a frame can be read
 * back by pixel or saved as a PNG.
 */
#include "platform/sdl/offscreen_canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>
#include <string>

namespace engine::sdl {

OffscreenCanvas::OffscreenCanvas(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) throw std::runtime_error(std::string("cannot make a picture of that size: ") + SDL_GetError());
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        // The destructor will not run after the throw, so the surface is freed here.
        SDL_FreeSurface(surface_);
        throw std::runtime_error(std::string("cannot draw offscreen: ") + SDL_GetError());
    }
}

OffscreenCanvas::~OffscreenCanvas() {
    // The renderer goes first because it draws into the surface.
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

int OffscreenCanvas::width() const { return surface_->w; }
int OffscreenCanvas::height() const { return surface_->h; }

std::uint32_t OffscreenCanvas::PixelAt(int x, int y) const {
    // Outside the picture the answer is 0, the same as for a fully transparent black pixel.
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    // The pitch is in bytes and may exceed four times the width, so rows are found through it.
    const auto* row = static_cast<const unsigned char*>(surface_->pixels) + y * surface_->pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[x];
}

void OffscreenCanvas::SavePng(const std::filesystem::path& file) const {
    if (IMG_SavePNG(surface_, file.c_str()) != 0)
        throw std::runtime_error("cannot write \"" + file.string() + "\": " + IMG_GetError());
}

}  // namespace engine::sdl
