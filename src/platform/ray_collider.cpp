#include "platform/ray_collider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/ray_world.h"

namespace engine {

namespace {

std::uint64_t g_nextOrder = 1;

Vector3 Abs(const Vector3& v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

struct WorldShape {
    Vector3 centre;
    Vector3 half;  // a box's half extents
    float radius;  // a sphere's radius
    float angle;
};

// A sphere's radius grows with the largest axis of the scale. Kept inline: queries call it once a collider.
inline WorldShape InWorld(const RayCollider& c) {
    const GameObject& o = *c.gameObject();
    const Vector3 scale = o.lossyScale();
    const float angle = o.rotation();
    // Most colliders sit on their object's point; that case needs no turn.
    const Vector3 centre =
        c.center == Vector3{} ? o.position() : o.position() + RotateZ(Vector3::Scale(c.center, scale), angle);
    const Vector3 s = Abs(scale);
    return {centre, Abs(Vector3::Scale(c.size, scale)) * 0.5f, c.radius * std::max({s.x, s.y, s.z}), angle};
}

}  // namespace

RayCollider::RayCollider() : order_(g_nextOrder++) {}

RayCollider::RayCollider(const RayCollider& other)
    : Behaviour(other),
      size(other.size),
      center(other.center),
      isSphere(other.isSphere),
      radius(other.radius),
      order_(g_nextOrder++) {}

RayCollider::~RayCollider() {
    if (world_) world_->Unregister(*this);
}

void RayCollider::Awake() {
    world_ = &Engine::Get().rays();
    world_->Register(*this);
}

bool RayCollider::isLive() const {
    const GameObject* o = gameObject();
    return enabled && o && o->activeInHierarchy() && !o->isDestroyed();
}

std::optional<float> RayCollider::EntryAlongZ(float x, float y) const {
    const WorldShape w = InWorld(*this);
    const float dx = x - w.centre.x;
    const float dy = y - w.centre.y;
    const float across2 = dx * dx + dy * dy;
    if (isSphere) {
        const float inside = w.radius * w.radius - across2;
        if (inside < 0) return std::nullopt;
        return w.centre.z - std::sqrt(inside);
    }
    // Beyond the half diagonal the box cannot hold the ray, whatever its turn.
    if (across2 > w.half.x * w.half.x + w.half.y * w.half.y) return std::nullopt;
    // Turning is about z only, so the ray stays parallel to the box's depth axis.
    const Vector3 local = w.angle == 0 ? Vector3{dx, dy} : RotateZ({dx, dy}, -w.angle);
    if (std::abs(local.x) > w.half.x || std::abs(local.y) > w.half.y) return std::nullopt;
    return w.centre.z - w.half.z;
}

bool RayCollider::Overlaps(const Vector3& centre, float ballRadius) const {
    const WorldShape w = InWorld(*this);
    if (isSphere) {
        const float reach = w.radius + ballRadius;
        const Vector3 d = centre - w.centre;
        return d.x * d.x + d.y * d.y + d.z * d.z <= reach * reach;
    }
    const Vector3 local = RotateZ(centre - w.centre, -w.angle);
    const Vector3 outside{std::max(std::abs(local.x) - w.half.x, 0.0f), std::max(std::abs(local.y) - w.half.y, 0.0f),
                          std::max(std::abs(local.z) - w.half.z, 0.0f)};
    return outside.x * outside.x + outside.y * outside.y + outside.z * outside.z <= ballRadius * ballRadius;
}

}  // namespace engine
