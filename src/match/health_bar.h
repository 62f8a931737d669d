#pragma once

#include "platform/component.h"

// An enemy's health bar: stays level and `height` above its enemy however the enemy turns.
class HealthBar : public engine::Behaviour<HealthBar> {
public:
    float height = 0;

    void Update() override;
};
