#pragma once

#include <vector>

#include "platform/audio_clip.h"
#include "platform/clip_animator.h"
#include "platform/collider2d.h"
#include "platform/component.h"
#include "platform/layer_mask.h"
#include "platform/object_ref.h"

// The buy bar's time bomb: its fuse clip plays from the drop, starting with the fuse sound; at the
// clip's end one blast hurts every enemy within its radius.
class TimeBomb : public engine::Behaviour<TimeBomb>, public engine::AnimationEventReceiver {
public:
    static constexpr float kEffectSeconds = 15;
    static constexpr const char* kFuseClip = "Fuse";

    float radius = 1;
    float damage = 0;
    engine::LayerMask layerEnemy = engine::LayerMask::GetMask("Enemy");
    engine::Ref<engine::GameObject> objEfx;
    engine::AudioClipHandle clipBombStart, clipBombEfx;
    std::vector<engine::Ref<engine::Collider2D>> enemies;

    void RemapRefs(const engine::ObjectMap& map) override;
    void Start() override;
    bool ReceiveAnimationEvent(const std::string& operation) override;
    void PlaySoundStartBomb();
    void ActionBomb();
    void SetActiveObjEfx();
    void PlaySound(const engine::AudioClipHandle& clip);
};
