#pragma once

#include "guns/gun.h"

// The burst family: bursts of single shots with a pause between bursts.
class BurstGun : public Gun {
public:
    PerLevel<float> timeDelayTurnGunEachLevel{};
    PerLevel<float> timeDelayOneShotInTurn{};
    PerLevel<float> numberShotsOfTurnEachLevel{};
    float timeTurnGun = 0;
    float timeGun = 0;
    bool isTurnGun = false;
    int numberShots = 0;

    void Update() override;
    void FireStraight1();

protected:
    BurstGun() = default;
    BurstGun(const BurstGun&) = default;
};
