#pragma once

#include <vector>

#include "platform/audio_clip.h"
#include "platform/collider2d.h"
#include "platform/component.h"
#include "platform/layer_mask.h"
#include "platform/object_ref.h"
#include "platform/routine.h"

// A bomb whose blast grows: after a short fuse it hurts every enemy within a radius that widens
// step by step, so the nearer an enemy stands the more steps reach it.
class GrowingBomb : public engine::Behaviour<GrowingBomb> {
public:
    static constexpr float kFuseSeconds = 1;
    static constexpr float kFirstRadius = 0.1f;
    static constexpr float kEffectSeconds = 15;

    float damage = 0;
    float radiusMax = 1;
    float disStep = 0.3f;
    float timeWaitStep = 0.15f;
    float minusScale = 0.2f;
    engine::LayerMask layerEnemy = engine::LayerMask::GetMask("Enemy");
    engine::Ref<engine::GameObject> objEfx;
    engine::Ref<engine::GameObject> pictureBom;
    engine::AudioClipHandle clipBombEfx;
    std::vector<engine::Ref<engine::Collider2D>> enemies;

    void RemapRefs(const engine::ObjectMap& map) override;
    void Start() override;
    void SetActiveObjEfx();
    void SetOff();

private:
    engine::Routine ActionBomb();
    void BlastStep(float radius);
};
