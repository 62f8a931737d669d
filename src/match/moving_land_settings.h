#pragma once

#include "platform/object_ref.h"

// How a piece of moving land turns when it does not travel: it spins (angleMax 0), its rate
// swinging between the velocity bounds, or it rocks between angleMin and angleMax. The shadows,
// when set, are kept at their places every step.
struct MovingLandSettings {
    float rotateVelocityMin = 0, rotateVelocityMax = 0;  // degrees per step
    float timeWaitVelocity0 = 0;  // seconds of pause where the spin rate crosses 0, at a swing's end, at start
    float timeWaitVelocityMax = 0;  // seconds between reversals of the spin's acceleration
    float speedRotate = 0.01f;  // rocking rate, degrees per step
    float angleMax = 0, angleMin = 0;
    engine::Ref<engine::GameObject> shadowPlace1, shadowPlace2;
    engine::Ref<engine::GameObject> shadow1, shadow2;
};
