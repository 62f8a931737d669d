/*
 * Fire hangs a beam under the gun, starts its sound loop and has CheckEnemyTarget run every half
 * second. Once LockHolds fails, that check stops the sound, hides and detaches the beam and
 * cancels itself, so the next check needs a new Fire.
 */
#include "guns/slow_gun.h"

#include "audio/sound_manager.h"
#include "match/game_controller.h"
#include "progress/game_data.h"
#include "tutorial/tutorial.h"

void SlowGun::RefreshTables() { FillTablesFromRoster(indexGun); }

void SlowGun::Start() {
    RefreshTables();
    Gun::Start();
    GameController* game = GameController::instance.get();
    if (!game || game->mapIndex != 1) return;
    // Slow guns do not count as tutorial guns.
    if (--numberGunCurrent < 0) numberGunCurrent = 0;
    const Tutorial* tutorial = Tutorial::instance.get();
    // On map 1 the hand test is held back only while the tutorial has isMinigun set and isAddGun
    // clear.
    if (!tutorial || !tutorial->isMinigun || tutorial->isAddGun) game->OnHandTest();
}

void SlowGun::OnMouseDown() {
    Gun::OnMouseDown();
    GameData::indexChooseGun = indexGun;
}

void SlowGun::Fire() {
    BeamGun::Fire();
    damageSlow = damagePerLevel[static_cast<std::size_t>(levelIndex)];
    engine::GameObject* beam = TakeBeam();
    if (!beam) return;
    beam->SetParent(gameObject());
    RotationObj(nullptr, barrel());
    SetOnChildObj(beam);
    CallSlowLoop();
    beam->SetActive(true);
    // One check per lock: a re-lock must not leave an older check running beside the new one.
    CancelInvoke(&SlowGun::CheckEnemyTarget);
    InvokeRepeating(&SlowGun::CheckEnemyTarget, 0.5f, 0.5f);
}

void SlowGun::CheckEnemyTarget() {
    // Read again at each check, so a level gained during a lock takes effect within 0.5 s.
    damageSlow = damagePerLevel[static_cast<std::size_t>(levelIndex)];
    if (LockHolds()) return;
    StopSlowLoop();
    if (currentBeam) currentBeam->SetActive(false);
    // Detached after being switched off, so the beam no longer moves with this gun.
    SetOffObj(currentBeam.get());
    CancelInvoke(&SlowGun::CheckEnemyTarget);
}

void SlowGun::SetOffObj(engine::GameObject* obj) {
    if (obj) obj->SetParent(nullptr);
}

void SlowGun::CallSlowLoop() {
    if (SoundManager::instance) SoundManager::instance->PlaySlowLoop(clipFire, gunIndex);
}

void SlowGun::StopSlowLoop() {
    if (SoundManager::instance) SoundManager::instance->StopSlowLoop(clipFire, gunIndex);
}
