#pragma once

#include "platform/component.h"
#include "platform/math.h"

namespace engine {

// A body that carries its object with a velocity, slowed by linear damping, in plain per-frame
// integration over game time: each frame v = v / (1 + dt x damping), then position += v x dt.
// Nothing collides with it; it is what a fling of dragged content needs.
class FlingBody : public Behaviour<FlingBody> {
public:
    Vector3 velocity;
    float linearDamping = 0;

    void Update() override;
    void Step(float dt);
};

}  // namespace engine
