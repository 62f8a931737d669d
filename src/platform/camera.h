#pragma once

#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/layer_mask.h"
#include "platform/math.h"
#include "platform/rect.h"

namespace engine {

class RayWorld;

// An orthographic view along +z from its object's world position, drawn into a part of the
// screen. The view is centred on the object's x, y and is 2 x orthographicSize high; its width
// follows the aspect of its screen rectangle. Turning or scaling the object does not change the
// view. Screen points are in pixels from the bottom-left corner of engine::Screen.
class Camera : public Behaviour<Camera> {
public:
    Camera();
    Camera(const Camera& other);
    ~Camera() override;

    float orthographicSize = 5;  // half the view height, in world units
    Rect rect{0, 0, 1, 1};       // the screen part it draws into, as fractions of the screen
    int depth = 0;               // cameras of higher depth draw later, on top
    LayerMask cullingMask = LayerMask::Everything();

    // The screen rectangle in pixels, and its width over its height.
    Rect pixelRect() const;
    float aspect() const;

    // The world point under a screen point, on the plane z = 0.
    Vector3 ScreenToWorldPoint(const Vector3& screenPixels) const;
    // The screen point of a world point; z is its distance in front of the camera.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    bool ContainsScreenPoint(const Vector3& screenPixels) const;

    // The first active camera whose object is tagged "MainCamera", in creation order; none if none.
    static Camera* main();
    // Active cameras by depth, then creation order: the order they draw in.
    static std::vector<Camera*> all();

    std::uint64_t creationOrder() const { return order_; }
    // Enabled, on an active object that is not being destroyed.
    bool isLive() const;

    void Awake() final;

private:
    float UnitsPerPixel() const;

    RayWorld* world_ = nullptr;
    std::uint64_t order_;
};

}  // namespace engine
