#pragma once

#include "platform/component.h"
#include "platform/math.h"
#include "platform/object_ref.h"

// Places a shadow once, 0.1 s after coming into play; from then on it moves with its object.
class PlacedShadow : public engine::Behaviour<PlacedShadow> {
public:
    engine::Ref<engine::GameObject> parent;
    engine::Ref<engine::GameObject> shadow;
    engine::Vector3 posShadow;

    void RemapRefs(const engine::ObjectMap& map) override;
    void Start() override;
    void PlaceShadow();
};
