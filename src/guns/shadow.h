#pragma once

#include "platform/component.h"
#include "platform/math.h"
#include "platform/object_ref.h"

// Keeps a shadow sprite at a fixed offset below a moving object, every frame.
class Shadow : public engine::Behaviour<Shadow> {
public:
    engine::Ref<engine::GameObject> parent;
    engine::Ref<engine::GameObject> shadow;
    engine::Vector3 posShadow;

    void RemapRefs(const engine::ObjectMap& map) override;
    void Update() override;
};
