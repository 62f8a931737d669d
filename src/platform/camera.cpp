/*
 * Converts between screen pixels and world units, and registers cameras with the engine's
 * RayWorld, which main and all query. Both conversions measure from the centre of pixelRect and
 * scale by UnitsPerPixel, so they undo each other in x and y while the view has a size. Awake
 * registers and the destructor unregisters, so a camera that never woke has nothing to leave.
 */
#include "platform/camera.h"

#include "platform/engine.h"
#include "platform/ray_world.h"
#include "platform/screen.h"

namespace engine {

namespace {
std::uint64_t g_nextOrder = 1;
}  // namespace

Camera::Camera() : order_(g_nextOrder++) {}

// A copy takes its own place in the creation order, and its world_ stays null until its own Awake
// registers it.
Camera::Camera(const Camera& other)
    : Behaviour(other),
      orthographicSize(other.orthographicSize),
      rect(other.rect),
      depth(other.depth),
      cullingMask(other.cullingMask),
      order_(g_nextOrder++) {}

Camera::~Camera() {
    if (world_) world_->Unregister(*this);
}

void Camera::Awake() {
    world_ = &Engine::Get().rays();
    world_->Register(*this);
}

bool Camera::isLive() const {
    const GameObject* o = gameObject();
    return enabled && o && o->activeInHierarchy() && !o->isDestroyed();
}

Rect Camera::pixelRect() const {
    const auto w = static_cast<float>(Screen::width);
    const auto h = static_cast<float>(Screen::height);
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::aspect() const {
    const Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 0;
}

// The same world length per pixel on both axes keeps pixels square.
float Camera::UnitsPerPixel() const {
    const Rect r = pixelRect();
    return r.height > 0 ? 2 * orthographicSize / r.height : 0;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screenPixels) const {
    const Rect r = pixelRect();
    const Vector3 eye = gameObject()->position();
    const float k = UnitsPerPixel();
    // With orthographicSize 5 on 500 pixels of height, k is 0.02, so a point 100 pixels right of
    // the centre lies 2 units right of the eye.
    return {eye.x + (screenPixels.x - (r.x + r.width / 2)) * k, eye.y + (screenPixels.y - (r.y + r.height / 2)) * k, 0};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Rect r = pixelRect();
    const Vector3 eye = gameObject()->position();
    const float k = UnitsPerPixel();
    // A view of no size shows everything at its centre.
    const Vector3 offset = k > 0 ? (world - eye) / k : Vector3{};
    return {r.x + r.width / 2 + offset.x, r.y + r.height / 2 + offset.y, world.z - eye.z};
}

bool Camera::ContainsScreenPoint(const Vector3& screenPixels) const {
    return pixelRect().Contains(screenPixels.x, screenPixels.y);
}

Camera* Camera::main() { return Engine::Get().rays().MainCamera(); }

std::vector<Camera*> Camera::all() { return Engine::Get().rays().Cameras(); }

}  // namespace engine
