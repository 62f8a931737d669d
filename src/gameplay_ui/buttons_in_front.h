#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/object_ref.h"

// Gathers buttons under this object in front of everything else, shortly after start.
class ButtonsInFront : public engine::Behaviour<ButtonsInFront> {
public:
    std::vector<engine::Ref<engine::GameObject>> button;

    void Start() override;
    void RemapRefs(const engine::ObjectMap& map) override;

private:
    void FixButtons();
};
