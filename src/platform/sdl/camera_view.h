#pragma once

#include "platform/camera.h"
#include "platform/math.h"

namespace engine::sdl {

// Where the logical screen (engine::Screen, origin bottom left) lands in the output pixels
// (origin top left): scaled to fit and centred, with bars on the sides that do not fit.
struct Letterbox {
    float x = 0, y = 0, scale = 1;
    int outputWidth = 0, outputHeight = 0;

    static Letterbox Fit(int outputWidth, int outputHeight);
    // The logical screen point of an output pixel.
    Vector3 ToLogical(float outputX, float outputY) const;
};

struct PixelPoint {
    float x = 0, y = 0;
};

// One camera's view as the output sees it: world points to output pixels, and the world box seen.
class CameraView {
public:
    CameraView(const Camera& camera, const Letterbox& box);

    PixelPoint ToOutput(const Vector3& world) const;
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // The output rectangle the camera draws into.
    int clipX() const { return clipX_; }
    int clipY() const { return clipY_; }
    int clipWidth() const { return clipW_; }
    int clipHeight() const { return clipH_; }
    // Whether a world circle can show in the view.
    bool Sees(const Vector3& centre, float radius) const;
    const Camera& camera() const { return *camera_; }
    float outputScale() const { return scale_; }
    // Whether both views put every world point on the same output pixel and clip to the same rectangle.
    bool SameMapping(const CameraView& other) const;

private:
    const Camera* camera_;
    Vector3 eye_;
    float centreX_ = 0, centreY_ = 0;  // output pixels
    float pixelsPerUnit_ = 0;           // output pixels per world unit
    float halfWidth_ = 0, halfHeight_ = 0;  // world units
    float scale_ = 1;
    int clipX_ = 0, clipY_ = 0, clipW_ = 0, clipH_ = 0;
};

}  // namespace engine::sdl
