#pragma once

#include <vector>

#include "guns/cartrigde_rocket.h"
#include "platform/collider2d.h"

// An area shell: flies to a fixed point and explodes there, hurting every enemy in its blast.
class CartrigdeFly : public engine::Behaviour<CartrigdeFly, CartrigdeRocket> {
public:
    static constexpr float kArrival = 0.2468f;
    static constexpr int kShake = 10;
    static constexpr float kEffectSeconds = 20;

    engine::Vector3 posTarget;
    engine::AudioClipHandle clipBombRocket;
    engine::Ref<engine::GameObject> efxCartrigdeFly;
    float radius = 1;
    engine::LayerMask layerEnemy = engine::LayerMask::GetMask("Enemy");
    std::vector<engine::Ref<engine::Collider2D>> lisEnemy;

    void RemapRefs(const engine::ObjectMap& map) override;
    void Update() override;

    void MoveToTarget(const engine::Vector3& target);
    void SetOffEfx();

private:
    void Explode();
};
