/*
 * Links the firing animation to the game through named events: FireClip writes the names into the
 * clip and ReceiveAnimationEvent turns them back into calls. The names are plain strings in both
 * places and must match exactly. The end event passes control to HeavyGun, which clears its firing
 * flag and schedules the next load.
 */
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

bool HeavyGunShot::ReceiveAnimationEvent(const std::string& operation) {
    if (operation == "ShowShot") {
        ShowShot(true);
    } else if (operation == "Vibrate") {
        Vibrate();
    } else if (operation == "CallSoundPlaySingle") {
        CallSoundPlaySingle();
    } else if (operation == "HideShot") {
        ShowShot(false);
    } else if (operation == "FinishGun") {
        FinishGun();
    } else {
        // False tells the sender that the name was not handled here.
        return false;
    }
    return true;
}

engine::AnimationClip HeavyGunShot::FireClip(float keySeconds, float endSeconds) {
    engine::AnimationClip clip;
    clip.name = kFireClip;
    clip.length = endSeconds;
    // FireClip(0.5, 1.2) puts three events at 0.5 and HideShot at 1.2, the clip's full length, so
    // keySeconds should not exceed endSeconds.
    clip.events = {{keySeconds, "ShowShot"}, {keySeconds, "Vibrate"}, {keySeconds, "CallSoundPlaySingle"},
                   {endSeconds, "HideShot"}};
    clip.endEvent = "FinishGun";
    return clip;
}

void HeavyGunShot::ShowShot(bool shown) {
    if (shotObject) shotObject->SetActive(shown);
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
