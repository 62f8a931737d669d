#pragma once

#include "guns/parent_fire_creacker.h"

// The burst family: bursts of single shots with a pause between bursts.
class FireStraight : public ParentFireCreacker {
public:
    PerLevel<float> timeDelayTurnGunEachLevel{};
    PerLevel<float> timeDelayOneCartrigdeInTurn{};
    PerLevel<float> numberCartrigdeOfTurnEachLevel{};
    float timeTurnGun = 0;
    float timeGun = 0;
    bool isTurnGun = false;
    int numberCartrigde = 0;

    void Update() override;
    void FireStraight1();

protected:
    FireStraight() = default;
    FireStraight(const FireStraight&) = default;
};
