#pragma once

#include "platform/collider2d.h"

namespace engine {

// A circle around the object's point `offset`; the radius grows with the larger of the x and y scales.
class CircleCollider2D : public Behaviour<CircleCollider2D, Collider2D> {
public:
    ShapeSetting<float> radius = 0.5f;

    WorldShape2D WorldShape() const override;
};

}  // namespace engine
