/*
 * Computes a circle collider's world-space area from its object's current pose.
 */
#include "platform/circle_collider2d.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"

namespace engine {

WorldShape2D CircleCollider2D::WorldShape() const {
    const GameObject& o = *gameObject();
    const Vector3 scale = o.lossyScale();
    WorldShape2D s;
    s.kind = WorldShape2D::Kind::Circle;
    s.centre = o.TransformPoint(offset);
    // The absolute values keep a mirrored object's radius positive: scale (-3, 2) and radius 0.5
    // give 1.5.
    s.radius = radius * std::max(std::abs(scale.x), std::abs(scale.y));
    return s;
}

}  // namespace engine
