#pragma once

#include "platform/audio_clip.h"
#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/routine.h"

class HeavyGun;

// The item-7 gun's firing, on its animated part: at the key frame the shot (named so that it holds
// "item7Gun") shows, the camera shakes and the sound plays; at the end the gun is told. Timed
// calls stand where the firing clip's events go.
class HeavyGunShot : public engine::Behaviour<HeavyGunShot> {
public:
    static constexpr int kShake = 40;

    engine::AudioClipHandle clipItem7;
    engine::Ref<HeavyGun> item7Script;
    engine::Ref<engine::GameObject> shotObject;
    float keySeconds = 0.2f;
    float endSeconds = 0.6f;

    void RemapRefs(const engine::ObjectMap& map) override;
    void Play();
    void Vibrate();
    void CallSoundPlaySingle();
    void FinishGun();

private:
    engine::Routine Firing();
};
