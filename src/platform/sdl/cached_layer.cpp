/*
 * Draws a layer either from a kept texture or directly through the caller's paint function. Draw
 * decides whether a kept picture may be used and is still fresh, and Repaint renews it when it is
 * not. Any failure falls back to painting straight into the output, so the layer still appears,
 * only without the saving.
 */
#include "platform/sdl/cached_layer.h"

#include <SDL.h>

#include "platform/sdl/frame_renderer.h"

namespace engine::sdl {

namespace {

// The view's rectangle inside the output: a copy whose rectangle ran past the texture would be stretched.
SDL_Rect ClipInOutput(const CameraView& view, const Letterbox& box) {
    // On an output 800 wide, a view from x 600 with width 300 is cut to width 200. A view wholly
    // outside gives an empty rectangle, which Draw does not cache.
    const SDL_Rect clip{view.clipX(), view.clipY(), view.clipWidth(), view.clipHeight()};
    const SDL_Rect output{0, 0, box.outputWidth, box.outputHeight};
    SDL_Rect inside{};
    return SDL_IntersectRect(&clip, &output, &inside) ? inside : SDL_Rect{};
}

}  // namespace

CachedLayer::~CachedLayer() { Release(); }

void CachedLayer::Release() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    kept_.reset();
}

void CachedLayer::Draw(FrameRenderer& frames, const CameraView& view, std::uint64_t version,
                       const std::function<void()>& paint) {
    SDL_Renderer* renderer = frames.renderer();
    const Letterbox& box = frames.letterbox();
    const SDL_Rect clip = ClipInOutput(view, box);
    const bool keepable = (!renderer_ || renderer == renderer_) && SDL_RenderTargetSupported(renderer);
    if (!keepable || SDL_RectEmpty(&clip) || frames.DrawnUnder(view)) {
        paint();
        return;
    }
    // A resize alone makes the picture stale, since the texture must match the output pixel for
    // pixel.
    const bool fresh = kept_ && kept_->version == version && kept_->view.SameMapping(view) &&
                       width_ == box.outputWidth && height_ == box.outputHeight;
    if (!fresh && !Repaint(renderer, box, view, paint)) {
        kept_.reset();
        paint();
        return;
    }
    kept_ = Kept{view, version};
    // Source and destination are the same rectangle, so nothing is scaled and pixels outside the
    // view stay untouched.
    SDL_RenderCopy(renderer, texture_, &clip, &clip);
}

bool CachedLayer::Repaint(SDL_Renderer* renderer, const Letterbox& box, const CameraView& view,
                          const std::function<void()>& paint) {
    if (!renderer_ || width_ != box.outputWidth || height_ != box.outputHeight) {
        Release();
        renderer_ = renderer;
        width_ = box.outputWidth;
        height_ = box.outputHeight;
        texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
        if (!texture_) return false;
        // Copied over the output as it is: the black it starts from is the black the frame starts from.
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    }
    // After a failed creation the size is already recorded, so later calls end here and the
    // texture is not tried again until the output size changes.
    if (!texture_ || SDL_SetRenderTarget(renderer, texture_) != 0) return false;
    const SDL_Rect clip{view.clipX(), view.clipY(), view.clipWidth(), view.clipHeight()};
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderSetClipRect(renderer, &clip);
    paint();
    SDL_SetRenderTarget(renderer, nullptr);
    // Set again for the output, so that what is drawn next is still clipped to the view.
    SDL_RenderSetClipRect(renderer, &clip);
    return true;
}

}  // namespace engine::sdl
