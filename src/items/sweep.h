#pragma once

#include "platform/component.h"
#include "platform/math.h"
#include "platform/object_ref.h"
#include "platform/routine.h"

// A sweep: a bar that crosses the map from where it is made to its end point and vanishes there.
// The enemies it touches react to its name ("SlowAll" freezes, "DesAllEnemy" destroys).
class Sweep : public engine::Behaviour<Sweep> {
public:
    float speedMove = 12;  // a hundredth of it per frame
    engine::Ref<engine::GameObject> posTarget;

    void RemapRefs(const engine::ObjectMap& map) override;
    void Start() override;

private:
    engine::Routine MoveTowardPos(engine::Ref<engine::GameObject> target);
};
