#pragma once

#include <string>
#include <vector>

#include "platform/audio_source.h"
#include "platform/clip_animator.h"
#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/routine.h"

class Cutter;

// The item-8 pedestal: recharges, then, tapped while enemies are on the field, swings its cutter
// in an arc to the oldest enemy; the cutter tours the moving enemies and comes back to recharge.
// Its ready clip, played while "isWaitFinish" is set, asks the cutter each round whether there is
// work; its out clip plays while the cutter is away.
class CutterPedestal : public engine::Behaviour<CutterPedestal>, public engine::AnimationEventReceiver {
public:
    static constexpr float kShortestWait = 0.1f;
    static constexpr float kTrailGap = 0.1f;
    static constexpr const char* kReadyClip = "Ready";
    static constexpr const char* kOutClip = "Out";

    engine::Ref<engine::GameObject> objHandTutorial;
    float timeWaitForGun = 12;
    float rdEfx = 0.15f;
    engine::Ref<engine::GameObject> traArrow;  // the cutter
    engine::Ref<engine::GameObject> objWaitForGun;
    std::vector<engine::Ref<engine::GameObject>> efx;  // trail effects
    engine::Ref<engine::ClipAnimator> animator;
    engine::Ref<engine::AudioSource> audioSource;
    bool isFinishGun = true;
    std::string pauseItem8 = "PauseItem8";
    float speedRotate = 6;
    float speedMove = 0.15f;
    float angleDefaultOfObj = 0;
    engine::Ref<engine::GameObject> objArrowParent;  // the pivot the cutter swings around
    int direction = 1;

    void RemapRefs(const engine::ObjectMap& map) override;
    void Start() override;
    void OnMouseDown() override;
    bool ReceiveAnimationEvent(const std::string& operation) override;
    // The ready and out clips and the parameter that starts the ready one.
    static void AddClips(engine::ClipAnimator& animator);

    void OnMouseDown1(engine::GameObject* target);
    void SetAngleAndMove(engine::GameObject* target);
    void ActionGun();
    void WhenGunFinish();
    void WaitForNextGun();
    void CheckForGun();
    void CheckWait();
    void CheckForOnItem8();
    void OnHand();
    void OffHand();

private:
    engine::Routine WaitForGun();
    engine::Routine Move(engine::Ref<engine::GameObject> target);
    engine::Routine OnEfx();
    Cutter* cutter() const;
    void SetTapsOn(bool on);
};
