#pragma once

#include <cstdint>

#include "platform/component.h"
#include "platform/math.h"

// An enemy's health bar: stays level and `height` above its enemy however the enemy turns.
class HealthBar : public engine::Behaviour<HealthBar> {
public:
    float height = 0;

    void Update() override;

private:
    // What the bar was last placed from and to. While the enemy keeps that pose and the bar those
    // values, placing it again would store the very same values.
    std::uint64_t enemyPose_ = 0;
    engine::Vector3 placedAt_;
    float placedRotation_ = 0;
    float placedHeight_ = 0;
};
