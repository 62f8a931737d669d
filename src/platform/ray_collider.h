#pragma once

#include <cstdint>
#include <optional>

#include "platform/component.h"
#include "platform/math.h"

namespace engine {

class RayWorld;

// A tap target that camera rays and sphere overlaps find: a box of `size` (a flat one by default)
// or, when `isSphere` is set, a sphere of `radius`, around the object's point `center`. It follows
// its object's world pose (position, scale, turn about z) and sits on its object's layer. The 2D
// physics never sees it, and it never sees 2D colliders. Ordered by creation, copies included.
class RayCollider : public Behaviour<RayCollider> {
public:
    RayCollider();
    RayCollider(const RayCollider& other);
    ~RayCollider() override;

    Vector3 size{1, 1, 0};
    Vector3 center;
    bool isSphere = false;
    float radius = 0.5f;

    std::uint64_t creationOrder() const { return order_; }
    // Enabled, on an active object that is not being destroyed.
    bool isLive() const;

    // Where a ray along +z through (x, y) enters the shape, as a z; none when it misses.
    std::optional<float> EntryAlongZ(float x, float y) const;
    // Whether the ball touches the shape (touching surfaces count).
    bool Overlaps(const Vector3& centre, float ballRadius) const;

    void Awake() final;

private:
    RayWorld* world_ = nullptr;
    std::uint64_t order_;
};

}  // namespace engine
