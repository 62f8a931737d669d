#pragma once

#include "platform/audio_clip.h"
#include "platform/component.h"
#include "platform/layer_mask.h"
#include "platform/math.h"
#include "platform/object_ref.h"

// A homing rocket, pooled under its launcher: it flies at its target, finds the nearest living
// enemy when the target is lost, and goes back to the launcher, at rest, when it hits or has
// nothing left to chase.
class Rocket : public engine::Behaviour<Rocket> {
public:
    static constexpr float kHitDistance = 0.068f;
    static constexpr float kRetargetRadius = 10;

    float speedMove = 1.2468f;
    float damage = 0;
    engine::Ref<engine::GameObject> targetObject;
    engine::AudioClipHandle clip;
    engine::LayerMask nameLayerEnemy;
    engine::Vector3 targetDiedPosition;
    float speedRotation = 10;
    bool isSmoothRotateTarget = false;
    engine::Ref<engine::GameObject> objChild;

    void RemapRefs(const engine::ObjectMap& map) override;
    void Start() override;
    void Update() override;

    void TargetNull();
    engine::GameObject* ChooseTargetNearest(const engine::Vector3& objectOrigin);
    void MoveToTarget(engine::GameObject* target);
    void DestroyThis();
    void PosChild();
    void CallSoundSingle(const engine::AudioClipHandle& ac);

protected:
    // Moves along the rocket's up axis by one frame of flight.
    void StepForward();
};
