/*
 * Fires bursts of single shots, paced by two clocks: timeGun spaces the shots and timeTurnGun
 * holds back the next burst. Update runs the shared gun steps before the burst logic. An upgrade
 * drops the current burst.
 */
#include "guns/burst_gun.h"

#include <algorithm>

#include "platform/engine.h"

void BurstGun::Update() {
    ChooseFeature();
    CommonGunUpdate();
    FireStraight1();
}

void BurstGun::FireStraight1() {
    const auto level = static_cast<std::size_t>(levelIndex);
    const float now = engine::Time::time();
    if (!CheckEnemy()) {
        OnOffAnimationGun("Off");
        return;
    }
    if (isUpgrading) {
        numberShots = 0;
        isTurnGun = false;
        timeTurnGun = now;
        return;
    }
    if (!isFire) {
        OnOffAnimationGun("Off");
        return;
    }
    if (!isTurnGun) {
        if (now <= timeTurnGun) return;
        numberShots = 0;
        isTurnGun = true;
        timeTurnGun = now + timeDelayTurnGunEachLevel[level];
    }
    const float shots = numberShotsOfTurnEachLevel[level];
    if (now > timeGun && static_cast<float>(numberShots) < shots) {
        // Shots must fit the turn: with a turn delay of 1.001 and 4 shots the limit is 0.25, so a
        // 0.4 gap is shortened.
        const float fitted = (timeDelayTurnGunEachLevel[level] - 0.001f) / shots;
        timeGun = now + std::min(timeDelayOneShotInTurn[level], fitted);
        ++numberShots;
        OnOffAnimationGun("On");
        Fire();
        CallSoundSingle(clipFire);
    } else if (now > 0.5f * timeGun) {
        OnOffAnimationGun("Off");
    }
    if (static_cast<float>(numberShots) >= shots) {
        isTurnGun = false;
        OnOffAnimationGun("Off");
        // Counts the pause from the last shot, replacing the value set at the burst's start.
        timeTurnGun = now + timeDelayTurnGunEachLevel[level];
    }
}
