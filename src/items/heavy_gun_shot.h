#pragma once

#include <string>

#include "platform/audio_clip.h"
#include "platform/clip_animator.h"
#include "platform/component.h"
#include "platform/object_ref.h"

class HeavyGun;

// The item-7 gun's firing, on its animated part: the firing clip's key frame shows the shot (named
// so that it holds "item7Gun"), shakes the camera and plays the sound; at its end the shot goes
// and the gun is told.
class HeavyGunShot : public engine::Behaviour<HeavyGunShot>, public engine::AnimationEventReceiver {
public:
    static constexpr int kShake = 40;
    static constexpr const char* kFireClip = "Fire";

    engine::AudioClipHandle clipItem7;
    engine::Ref<HeavyGun> item7Script;
    engine::Ref<engine::GameObject> shotObject;

    void RemapRefs(const engine::ObjectMap& map) override;
    bool HasUpdate() const override { return false; }
    bool ReceiveAnimationEvent(const std::string& operation) override;
    void Vibrate();
    void CallSoundPlaySingle();
    void FinishGun();

    // The firing clip: the key frame at `keySeconds`, the end at `endSeconds`.
    static engine::AnimationClip FireClip(float keySeconds, float endSeconds);

private:
    void ShowShot(bool shown);
};
