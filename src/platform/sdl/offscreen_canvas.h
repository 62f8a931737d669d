#pragma once

#include <cstdint>
#include <filesystem>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine::sdl {

// A picture in memory with a software renderer over it: frames drawn with no window and no display.
class OffscreenCanvas {
public:
    // Throws std::runtime_error when SDL cannot make the surface or the renderer.
    OffscreenCanvas(int width, int height);
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    SDL_Renderer* renderer() { return renderer_; }
    int width() const;
    int height() const;
    // The pixel at (x, y) from the top left, as 0xAARRGGBB.
    std::uint32_t PixelAt(int x, int y) const;
    // Throws std::runtime_error when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace engine::sdl
