#include "items/heavy_gun_shot.h"

#include "audio/sound_manager.h"
#include "gameplay_ui/camera_shake.h"
#include "items/heavy_gun.h"
#include "platform/camera.h"
#include "platform/game_object.h"

void HeavyGunShot::RemapRefs(const engine::ObjectMap& map) {
    map.Remap(item7Script);
    map.Remap(shotObject);
}

void HeavyGunShot::Play() { StartCoroutine(Firing()); }

engine::Routine HeavyGunShot::Firing() {
    co_await engine::WaitForSeconds{keySeconds};
    if (shotObject) shotObject->SetActive(true);
    Vibrate();
    CallSoundPlaySingle();
    co_await engine::WaitForSeconds{endSeconds - keySeconds};
    if (shotObject) shotObject->SetActive(false);
    FinishGun();
}

void HeavyGunShot::Vibrate() {
    if (engine::Camera* main = engine::Camera::main())
        if (auto* shake = main->gameObject()->GetComponent<CameraShake>()) shake->ActionVibrate(kShake);
}

void HeavyGunShot::CallSoundPlaySingle() {
    if (SoundManager::instance && clipItem7) SoundManager::instance->PlaySingle(clipItem7);
}

void HeavyGunShot::FinishGun() {
    if (item7Script) item7Script->FinishGun();
}
