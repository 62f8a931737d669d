/*
 * Runs a flame gun: Fire attaches the beam to the barrel, starts the looping sound and schedules a
 * repeating damage tick. FireBurnRepeat checks the lock on each tick and, once it fails, stops the
 * sound, the animation and itself.
 */
#include "guns/fire_cracker_burn_fire.h"

#include "audio/sound_manager.h"
#include "progress/game_data.h"

void FireCrackerBurnFire::InforUpdate() { FillTablesFromRoster(indexFC); }

void FireCrackerBurnFire::Start() {
    InforUpdate();
    ParentFireCreacker::Start();
}

void FireCrackerBurnFire::OnMouseDown() {
    ParentFireCreacker::OnMouseDown();
    GameData::indexChooseFC = indexFC;
}

void FireCrackerBurnFire::Fire() {
    FireLaze::Fire();
    engine::GameObject* flame = TakeBeam();
    if (!flame) return;
    flame->SetParent(gameObject());
    flame->SetPosition(gameObject()->position());
    // The barrel replaces the parent set above, and the flame takes its rotation.
    RotationObj(nullptr, barrel());
    SetOnChileObj(flame);
    CallBurnFireLoop();
    flame->SetActive(true);
    // One tick per lock: a quick re-lock would otherwise leave the old tick beside the new one.
    CancelInvoke(&FireCrackerBurnFire::FireBurnRepeat);
    // The first tick comes after 0.5 seconds, then 20 a second: a damagePerLevel of 2 passes 40 a
    // second to LossHeartTarget.
    InvokeRepeating(&FireCrackerBurnFire::FireBurnRepeat, 0.5f, 0.05f);
}

void FireCrackerBurnFire::FireBurnRepeat() {
    if (LockHolds()) {
        LossHeartTarget(damagePerLevel[static_cast<std::size_t>(levelIndex)], targetToFire.get());
        return;
    }
    StopBurnFireLoop();
    OnOffAnimationGun("Off");
    if (cartridge) cartridge->SetActive(false);
    CancelInvoke(&FireCrackerBurnFire::FireBurnRepeat);
}

// Only detaches the object; its active state is unchanged.
void FireCrackerBurnFire::SetOffObj(engine::GameObject* obj) {
    if (obj) obj->SetParent(nullptr);
}

void FireCrackerBurnFire::CallBurnFireLoop() {
    if (SoundManager::instan) SoundManager::instan->PlayBurnFireLoop(clipFire, fireCrackerIndex);
}

void FireCrackerBurnFire::StopBurnFireLoop() {
    if (SoundManager::instan) SoundManager::instan->StopBurnFireLoop(clipFire, fireCrackerIndex);
}
