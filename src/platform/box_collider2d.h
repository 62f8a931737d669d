#pragma once

#include "platform/collider2d.h"

namespace engine {

// A box of `size` centred on the object's point `offset`, scaled and turned with the object.
class BoxCollider2D : public Behaviour<BoxCollider2D, Collider2D> {
public:
    ShapeSetting<Vector3> size = Vector3{1, 1};

    WorldShape2D WorldShape() const override;
};

}  // namespace engine
