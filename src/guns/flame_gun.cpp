/*
 * Holds a flame of fixed length on the barrel and hurts the locked target on a fast tick.
 * `BeamGun` starts a lock through `Fire`; `FireBurnRepeat` then deals the damage and, when
 * `LockHolds` fails, stops the sound, hides the flame and cancels itself.
 */
#include "guns/flame_gun.h"

#include "audio/sound_manager.h"
#include "progress/game_data.h"

void FlameGun::RefreshTables() { FillTablesFromRoster(indexGun); }

void FlameGun::Start() {
    // Must come first, as `Gun::Start` sizes the range ring from these tables.
    RefreshTables();
    Gun::Start();
}

void FlameGun::OnMouseDown() {
    Gun::OnMouseDown();
    GameData::indexChooseGun = indexGun;
}

void FlameGun::Fire() {
    BeamGun::Fire();
    engine::GameObject* flame = TakeBeam();
    if (!flame) return;
    flame->SetParent(gameObject());
    flame->SetPosition(gameObject()->position());
    RotationObj(nullptr, barrel());
    SetOnChildObj(flame);
    CallBurnFireLoop();
    flame->SetActive(true);
    // One tick per lock: a quick re-lock would otherwise leave the old tick beside the new one.
    CancelInvoke(&FlameGun::FireBurnRepeat);
    // The first hit waits 0.5 s; later ones come twenty times a second.
    InvokeRepeating(&FlameGun::FireBurnRepeat, 0.5f, 0.05f);
}

void FlameGun::FireBurnRepeat() {
    if (LockHolds()) {
        LoseHitPointsTarget(damagePerLevel[static_cast<std::size_t>(levelIndex)], targetToFire.get());
        return;
    }
    StopBurnFireLoop();
    OnOffAnimationGun("Off");
    if (currentBeam) currentBeam->SetActive(false);
    CancelInvoke(&FlameGun::FireBurnRepeat);
}

void FlameGun::SetOffObj(engine::GameObject* obj) {
    // Detaches without hiding; `FireBurnRepeat` hides the flame on its next run.
    if (obj) obj->SetParent(nullptr);
}

void FlameGun::CallBurnFireLoop() {
    if (SoundManager::instance) SoundManager::instance->PlayBurnFireLoop(clipFire, gunIndex);
}

void FlameGun::StopBurnFireLoop() {
    if (SoundManager::instance) SoundManager::instance->StopBurnFireLoop(clipFire, gunIndex);
}
