/*
 * Builds the box's world shape from its object's transform; absolute values keep mirrored objects
 * positive, so size 2 at scale -3 gives a half-width of 3.
 */
#include "platform/box_collider2d.h"

#include <cmath>

#include "platform/game_object.h"

namespace engine {

WorldShape2D BoxCollider2D::WorldShape() const {
    const GameObject& o = *gameObject();
    const Vector3 scale = o.lossyScale();
    WorldShape2D s;
    s.kind = WorldShape2D::Kind::Box;
    s.centre = o.TransformPoint(offset);
    const Vector3& extent = size;
    s.halfWidth = 0.5f * std::abs(extent.x * scale.x);
    s.halfHeight = 0.5f * std::abs(extent.y * scale.y);
    s.angle = o.rotation();
    return s;
}

}  // namespace engine
