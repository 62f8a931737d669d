/*
 * Drives a beam gun that stretches one beam from its barrel to the target and hurts that target on
 * a repeating tick. The base class `FireLaze` calls `Fire` once when a lock begins. `Fire` sets up
 * the beam, the looped sound and the tick. `FireLazeRepeat` then carries on by itself and, once
 * `LockHolds` fails, undoes all three.
 */
#include "guns/fire_cracker_laze.h"

#include "audio/sound_manager.h"
#include "progress/game_data.h"

namespace {
constexpr float kTick = 0.05f;
}  // namespace

void FireCrackerLaze::InforUpdate() { FillTablesFromRoster(indexFC); }

void FireCrackerLaze::Start() {
    InforUpdate();
    ParentFireCreacker::Start();
}

void FireCrackerLaze::OnMouseDown() {
    ParentFireCreacker::OnMouseDown();
    GameData::indexChooseFC = indexFC;
}

void FireCrackerLaze::Fire() {
    FireLaze::Fire();
    engine::GameObject* beam = TakeBeam();
    if (!beam) return;
    RotationObj(nullptr, barrel());
    ScaleToTarget(beam, targetToFire.get());
    SetOnChileObj(beam);
    CallLazeLoop();
    beam->SetActive(true);
    // One tick per lock: a quick re-lock would otherwise leave the old tick beside the new one.
    CancelInvoke(&FireCrackerLaze::FireLazeRepeat);
    InvokeRepeating(&FireCrackerLaze::FireLazeRepeat, kTick, kTick);
}

void FireCrackerLaze::FireLazeRepeat() {
    if (LockHolds()) {
        // With a tick of 0.05 s this runs twenty times a second, so a table entry of 2 asks for 40
        // damage a second.
        LossHeartTarget(damagePerLevel[static_cast<std::size_t>(levelIndex)], targetToFire.get());
        // Both ends may have moved since the last tick, so the length is measured again.
        ScaleToTarget(cartridge.get(), targetToFire.get());
        return;
    }
    StopLazeLoop();
    OnOffAnimationGun("Off");
    if (cartridge) cartridge->SetActive(false);
    CancelInvoke(&FireCrackerLaze::FireLazeRepeat);
}

void FireCrackerLaze::CallLazeLoop() {
    if (SoundManager::instan) SoundManager::instan->PlayLazeLoop(clipFire, fireCrackerIndex);
}

void FireCrackerLaze::StopLazeLoop() {
    if (SoundManager::instan) SoundManager::instan->StopLazeLoop(clipFire, fireCrackerIndex);
}
