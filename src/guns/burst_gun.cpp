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
        numberProjectile = 0;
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
        numberProjectile = 0;
        isTurnGun = true;
        timeTurnGun = now + timeDelayTurnGunEachLevel[level];
    }
    const float shots = numberProjectileOfTurnEachLevel[level];
    if (now > timeGun && static_cast<float>(numberProjectile) < shots) {
        const float fitted = (timeDelayTurnGunEachLevel[level] - 0.001f) / shots;
        timeGun = now + std::min(timeDelayOneProjectileInTurn[level], fitted);
        ++numberProjectile;
        OnOffAnimationGun("On");
        Fire();
        CallSoundSingle(clipFire);
    } else if (now > 0.5f * timeGun) {
        OnOffAnimationGun("Off");
    }
    if (static_cast<float>(numberProjectile) >= shots) {
        isTurnGun = false;
        OnOffAnimationGun("Off");
        timeTurnGun = now + timeDelayTurnGunEachLevel[level];
    }
}
