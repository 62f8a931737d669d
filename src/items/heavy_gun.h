#pragma once

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/clip_animator.h"
#include "platform/drawing_components.h"
#include "platform/object_ref.h"

// The item-7 gun: loads one frame a second, then a tap fires its shot, which destroys every enemy
// it touches, and it loads again. The first one ever loaded pauses the game and shows a hand on it.
class HeavyGun : public engine::Behaviour<HeavyGun> {
public:
    static constexpr float kLoadFrameSeconds = 1;
    static constexpr float kResetSeconds = 0.5f;

    engine::Ref<engine::GameObject> objHandTutorial;
    engine::Ref<engine::SpriteRenderer> srLoadObj;
    // Plays the firing clip when "isFire" is set, which happens only once loaded, so it needs no
    // switching off while the gun loads.
    engine::Ref<engine::ClipAnimator> animatorThis;
    std::vector<engine::SpriteHandle> sprLoad;
    int sprLoadIndex = 0;
    bool isCheckLoadFinish = false;
    std::string pauseItem7 = "PauseItem7";

    void RemapRefs(const engine::ObjectMap& map) override;
    void Start() override;
    void OnMouseDown() override;

    void LoadRepeating();
    void CancelLoad();
    void ChangeSpriteLoad();
    void OnHand();
    void OffHand();
    void FinishGun();
    void Reset();
};
