#pragma once

#include <vector>

#include "platform/audio_clip.h"
#include "platform/collider2d.h"
#include "platform/component.h"
#include "platform/layer_mask.h"
#include "platform/object_ref.h"

// The buy bar's time bomb: its fuse burns for a while after the drop, then one blast hurts every
// enemy within its radius. The fuse start and the blast stand where its animation's two calls go.
class TimeBomb : public engine::Behaviour<TimeBomb> {
public:
    static constexpr float kEffectSeconds = 15;

    float radius = 1;
    float damage = 0;
    float fuseSeconds = 2;
    engine::LayerMask layerEnemy = engine::LayerMask::GetMask("Enemy");
    engine::Ref<engine::GameObject> objEfx;
    engine::AudioClipHandle clipBombStart, clipBombEfx;
    std::vector<engine::Ref<engine::Collider2D>> enemies;

    void RemapRefs(const engine::ObjectMap& map) override;
    void Start() override;
    void PlaySoundStartBomb();
    void ActionBomb();
    void SetActiveObjEfx();
    void PlaySound(const engine::AudioClipHandle& clip);
};
