#pragma once

#include <vector>

#include "guns/rocket.h"
#include "platform/collider2d.h"

// An area shell: flies to a fixed point and explodes there, hurting every enemy in its blast.
class Shell : public engine::Behaviour<Shell, Rocket> {
public:
    static constexpr float kArrival = 0.2468f;
    static constexpr int kShake = 10;
    static constexpr float kEffectSeconds = 20;

    engine::Vector3 posTarget;
    engine::AudioClipHandle clipBombRocket;
    engine::Ref<engine::GameObject> shellEffect;
    float radius = 1;
    engine::LayerMask layerEnemy = engine::LayerMask::GetMask("Enemy");
    std::vector<engine::Ref<engine::Collider2D>> enemies;

    void RemapRefs(const engine::ObjectMap& map) override;
    void Update() override;

    void MoveToTarget(const engine::Vector3& target);
    void SetOffEffect();

private:
    void Explode();
};
