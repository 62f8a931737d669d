#pragma once

#include "guns/gun.h"

// The burst family: bursts of single shots with a pause between bursts.
class BurstGun : public Gun {
public:
    PerLevel<float> timeDelayTurnGunEachLevel{};
    PerLevel<float> timeDelayOneProjectileInTurn{};
    PerLevel<float> numberProjectileOfTurnEachLevel{};
    float timeTurnGun = 0;
    float timeGun = 0;
    bool isTurnGun = false;
    int numberProjectile = 0;

    void Update() override;
    void FireStraight1();

protected:
    BurstGun() = default;
    BurstGun(const BurstGun&) = default;
};
