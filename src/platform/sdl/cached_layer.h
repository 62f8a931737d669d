#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/sdl/camera_view.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

class FrameRenderer;

// A layer of a view that stays still under the moving objects (a map's ground and roads): drawn
// into a texture the size of the output, then copied from there while the view and the layer's
// version stay the same. The copy replaces what is under it, so the layer is kept only where no
// earlier camera of the frame drew; there, or when the renderer cannot draw into textures, it is
// drawn straight into the output. A layer keeps its picture for the first renderer it draws with,
// and goes before that renderer does.
class CachedLayer {
public:
    CachedLayer() = default;
    ~CachedLayer();
    CachedLayer(const CachedLayer&) = delete;
    CachedLayer& operator=(const CachedLayer&) = delete;

    // `paint` draws the layer through the view into whatever the renderer draws into; `version`
    // changes whenever what the layer shows does.
    void Draw(FrameRenderer& frames, const CameraView& view, std::uint64_t version,
              const std::function<void()>& paint);

private:
    struct Kept {
        CameraView view;
        std::uint64_t version;
    };

    bool Repaint(SDL_Renderer* renderer, const Letterbox& box, const CameraView& view,
                 const std::function<void()>& paint);
    void Release();

    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0, height_ = 0;
    std::optional<Kept> kept_;
};

}  // namespace engine::sdl
