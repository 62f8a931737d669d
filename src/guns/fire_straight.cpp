/*
 * Times bursts of shots with a pause between them. Targeting runs first each frame, then
 * `FireStraight1` starts a burst when the pause is over, fires at most one shot and closes the
 * burst at its last one.
 */
#include "guns/fire_straight.h"

#include <algorithm>

#include "platform/engine.h"

void FireStraight::Update() {
    ChooseFeature();
    CommonFireCreacker();
    FireStraight1();
}

void FireStraight::FireStraight1() {
    const auto level = static_cast<std::size_t>(levelIndex);
    const float now = engine::Time::time();
    if (!CheckEnemy()) {
        OnOffAnimationGun("Off");
        return;
    }
    if (isUpleveling) {
        numberCartrigde = 0;
        // Sets the timers so that a fresh burst can start as soon as the upgrade ends.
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
        numberCartrigde = 0;
        isTurnGun = true;
        timeTurnGun = now + timeDelayTurnGunEachLevel[level];
    }
    const float shots = numberCartrigdeOfTurnEachLevel[level];
    if (now > timeGun && static_cast<float>(numberCartrigde) < shots) {
        // Shortens the gap if the burst would outlast the delay: 10 shots with a delay of 1 s get
        // at most 0.0999 s each. Zero shots never reach this division.
        const float fitted = (timeDelayTurnGunEachLevel[level] - 0.001f) / shots;
        timeGun = now + std::min(timeDelayOneCartrigdeInTurn[level], fitted);
        ++numberCartrigde;
        OnOffAnimationGun("On");
        Fire();
        CallSoundSingle(clipFire);
    } else if (now > 0.5f * timeGun) {
        OnOffAnimationGun("Off");
    }
    if (static_cast<float>(numberCartrigde) >= shots) {
        isTurnGun = false;
        OnOffAnimationGun("Off");
        timeTurnGun = now + timeDelayTurnGunEachLevel[level];
    }
}
