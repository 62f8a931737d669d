#pragma once

#include "platform/component.h"

// Stretches its object, drawn at width x height world units, over the main camera's whole view.
class ScreenFit : public engine::Behaviour<ScreenFit> {
public:
    float width = 7.2f;
    float height = 12.8f;

    void Awake() override;
    bool HasUpdate() const override { return false; }
};
