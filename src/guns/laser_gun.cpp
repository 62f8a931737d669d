/*
 * Keeps a beam on the locked target: Fire aims, stretches and shows it, then a repeating tick
 * deals damage and restretches it as the target moves, until LockHolds fails and that tick shuts
 * off the sound, the animation, the beam and itself.
 */
#include "guns/laser_gun.h"

#include "audio/sound_manager.h"
#include "progress/game_data.h"

namespace {
constexpr float kTick = 0.05f;
}  // namespace

void LaserGun::RefreshTables() { FillTablesFromRoster(indexGun); }

void LaserGun::Start() {
    // The tables come first, so the base start already has this gun's own figures.
    RefreshTables();
    Gun::Start();
}

void LaserGun::OnMouseDown() {
    Gun::OnMouseDown();
    GameData::indexChooseGun = indexGun;
}

void LaserGun::Fire() {
    BeamGun::Fire();
    engine::GameObject* beam = TakeBeam();
    if (!beam) return;
    RotationObj(nullptr, barrel());
    ScaleToTarget(beam, targetToFire.get());
    SetOnChildObj(beam);
    CallLaserLoop();
    beam->SetActive(true);
    // One tick per lock: a quick re-lock would otherwise leave the old tick beside the new one.
    CancelInvoke(&LaserGun::FireLaserRepeat);
    // The first tick waits 0.05 s too, so damage from FireLaserRepeat starts after the beam is
    // shown.
    InvokeRepeating(&LaserGun::FireLaserRepeat, kTick, kTick);
}

void LaserGun::FireLaserRepeat() {
    if (LockHolds()) {
        LoseHitPointsTarget(damagePerLevel[static_cast<std::size_t>(levelIndex)], targetToFire.get());
        ScaleToTarget(currentBeam.get(), targetToFire.get());
        return;
    }
    StopLaserLoop();
    OnOffAnimationGun("Off");
    if (currentBeam) currentBeam->SetActive(false);
    CancelInvoke(&LaserGun::FireLaserRepeat);
}

void LaserGun::CallLaserLoop() {
    if (SoundManager::instance) SoundManager::instance->PlayLaserLoop(clipFire, gunIndex);
}

void LaserGun::StopLaserLoop() {
    if (SoundManager::instance) SoundManager::instance->StopLaserLoop(clipFire, gunIndex);
}
