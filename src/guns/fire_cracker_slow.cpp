/*
 * Holds a beam on the barrel while a lock lasts and publishes the slowing strength in
 * `damageSlow`; it deals no damage itself. `FireLaze` calls `Fire` at the start of a lock, and
 * `CheckEnemyTarget` then looks twice a second whether the lock still holds. That check, not
 * `SetOffObj`, hides the beam and stops its sound.
 */
#include "guns/fire_cracker_slow.h"

#include "audio/sound_manager.h"
#include "match/game_controller.h"
#include "progress/game_data.h"
#include "tutorial/tutorial.h"

void FireCrackerSlow::InforUpdate() { FillTablesFromRoster(indexFC); }

void FireCrackerSlow::Start() {
    InforUpdate();
    ParentFireCreacker::Start();
    GameController* game = GameController::instan.get();
    if (!game || game->mapIndex != 1) return;
    // Slow guns do not count as tutorial guns.
    if (--numberFireCrackerCurrent < 0) numberFireCrackerCurrent = 0;
    const Tutorial* tutorial = Tutorial::instan.get();
    if (!tutorial || !tutorial->isFireCrackerNormal || tutorial->isAddFireCracker) game->OnHandTest();
}

void FireCrackerSlow::OnMouseDown() {
    ParentFireCreacker::OnMouseDown();
    GameData::indexChooseFC = indexFC;
}

void FireCrackerSlow::Fire() {
    FireLaze::Fire();
    damageSlow = damagePerLevel[static_cast<std::size_t>(levelIndex)];
    engine::GameObject* beam = TakeBeam();
    if (!beam) return;
    // `RotationObj` moves the beam on to the barrel; the gun stays its parent if there is no
    // barrel.
    beam->SetParent(gameObject());
    RotationObj(nullptr, barrel());
    SetOnChileObj(beam);
    CallSlowLoop();
    beam->SetActive(true);
    // One check per lock: a re-lock must not leave an older check running beside the new one.
    CancelInvoke(&FireCrackerSlow::CheckEnemyTarget);
    InvokeRepeating(&FireCrackerSlow::CheckEnemyTarget, 0.5f, 0.5f);
}

void FireCrackerSlow::CheckEnemyTarget() {
    // Read again on each check, so a changed level or table reaches the beam within half a second.
    damageSlow = damagePerLevel[static_cast<std::size_t>(levelIndex)];
    if (LockHolds()) return;
    StopSlowLoop();
    if (cartridge) cartridge->SetActive(false);
    SetOffObj(cartridge.get());
    CancelInvoke(&FireCrackerSlow::CheckEnemyTarget);
}

// Replaces the base version, which hides the object. When `FireLaze` switches the beam off it is
// therefore just detached, and stays visible until `CheckEnemyTarget` next runs.
void FireCrackerSlow::SetOffObj(engine::GameObject* obj) {
    if (obj) obj->SetParent(nullptr);
}

void FireCrackerSlow::CallSlowLoop() {
    if (SoundManager::instan) SoundManager::instan->PlaySlowLoop(clipFire, fireCrackerIndex);
}

void FireCrackerSlow::StopSlowLoop() {
    if (SoundManager::instan) SoundManager::instan->StopSlowLoop(clipFire, fireCrackerIndex);
}
