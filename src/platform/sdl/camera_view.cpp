/*
 * Maps between world units, the logical screen and output pixels. Letterbox fits the logical
 * screen into the output, and CameraView combines that fit with a camera's rectangle and size
 * once, at construction. A view is therefore a snapshot: build a new one after the camera moves or
 * the output is resized.
 */
#include "platform/sdl/camera_view.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/screen.h"

namespace engine::sdl {

Letterbox Letterbox::Fit(int outputWidth, int outputHeight) {
    Letterbox box;
    box.outputWidth = outputWidth;
    box.outputHeight = outputHeight;
    const float w = static_cast<float>(Screen::width), h = static_cast<float>(Screen::height);
    // The smaller ratio keeps the whole screen visible: 854 x 480 in 1708 x 1080 gives min(2,
    // 2.25) = 2, with bars of (1080 - 960) / 2 = 60 above and below.
    box.scale = std::min(static_cast<float>(outputWidth) / w, static_cast<float>(outputHeight) / h);
    box.x = (static_cast<float>(outputWidth) - w * box.scale) / 2;
    box.y = (static_cast<float>(outputHeight) - h * box.scale) / 2;
    return box;
}

Vector3 Letterbox::ToLogical(float outputX, float outputY) const {
    return {(outputX - x) / scale, static_cast<float>(Screen::height) - (outputY - y) / scale, 0};
}

CameraView::CameraView(const Camera& camera, const Letterbox& box)
    : camera_(&camera), eye_(camera.gameObject()->position()), scale_(box.scale) {
    const Rect r = camera.pixelRect();
    const float screenH = static_cast<float>(Screen::height);
    centreX_ = box.x + (r.x + r.width / 2) * box.scale;
    centreY_ = box.y + (screenH - r.y - r.height / 2) * box.scale;
    // orthographicSize is half the height seen: a rectangle 480 high with size 5 gives 480 / 10 =
    // 48 logical pixels per unit. A size of 0 gives 0, which puts every world point at the centre.
    const float logicalPerUnit = camera.orthographicSize > 0 ? r.height / (2 * camera.orthographicSize) : 0;
    pixelsPerUnit_ = logicalPerUnit * box.scale;
    halfHeight_ = camera.orthographicSize;
    halfWidth_ = logicalPerUnit > 0 ? r.width / 2 / logicalPerUnit : 0;
    clipX_ = static_cast<int>(std::floor(box.x + r.x * box.scale));
    clipY_ = static_cast<int>(std::floor(box.y + (screenH - r.y - r.height) * box.scale));
    clipW_ = static_cast<int>(std::ceil(r.width * box.scale));
    clipH_ = static_cast<int>(std::ceil(r.height * box.scale));
}

PixelPoint CameraView::ToOutput(const Vector3& world) const {
    return {centreX_ + (world.x - eye_.x) * pixelsPerUnit_, centreY_ - (world.y - eye_.y) * pixelsPerUnit_};
}

// Compared exactly, so even a tiny camera move counts as a change. Depth is left out because
// ToOutput ignores it.
bool CameraView::SameMapping(const CameraView& other) const {
    return eye_.x == other.eye_.x && eye_.y == other.eye_.y && centreX_ == other.centreX_ &&
           centreY_ == other.centreY_ && pixelsPerUnit_ == other.pixelsPerUnit_ && clipX_ == other.clipX_ &&
           clipY_ == other.clipY_ && clipW_ == other.clipW_ && clipH_ == other.clipH_;
}

bool CameraView::Sees(const Vector3& centre, float radius) const {
    // Tests against the box grown by the radius, so a circle just off a corner can pass without
    // being visible; one that touches the view is not rejected.
    return std::fabs(centre.x - eye_.x) <= halfWidth_ + radius && std::fabs(centre.y - eye_.y) <= halfHeight_ + radius;
}

}  // namespace engine::sdl
