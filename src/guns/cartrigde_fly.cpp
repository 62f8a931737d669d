/*
 * Flies a shell to posTarget, then applies area damage and deactivates the shell. Update either
 * moves or explodes in a step, never both. The effect object is detached for the blast and
 * returned later by SetOffEfx.
 */
#include "guns/cartrigde_fly.h"

#include <cmath>

#include "gameplay_ui/vibrate_camera.h"
#include "match/enemy.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/physics2d.h"

void CartrigdeFly::RemapRefs(const engine::ObjectMap& map) {
    CartrigdeRocket::RemapRefs(map);
    map.Remap(efxCartrigdeFly);
}

void CartrigdeFly::Update() {
    if (engine::Vector3::Distance2D(gameObject()->position(), posTarget) > kArrival) {
        MoveToTarget(posTarget);
        return;
    }
    Explode();
}

// Moves along the current heading first, so the new rotation takes effect on the next step.
void CartrigdeFly::MoveToTarget(const engine::Vector3& target) {
    StepForward();
    const engine::Vector3 at = gameObject()->position();
    gameObject()->SetRotation(std::atan2(target.y - at.y, target.x - at.x) / engine::kDegToRad - 90);
}

void CartrigdeFly::Explode() {
    if (efxCartrigdeFly) {
        // A child effect must be detached first, or deactivating the shell below would hide it
        // too.
        efxCartrigdeFly->SetParent(nullptr);
        efxCartrigdeFly->SetActive(true);
    }
    if (engine::Camera* main = engine::Camera::main())
        if (auto* shake = main->gameObject()->GetComponent<VibrateCamera>()) shake->ActionVibrate(kShake);
    const auto found = engine::Engine::Get().physics().OverlapCircleAll(gameObject()->position(), radius, layerEnemy);
    lisEnemy.assign(found.begin(), found.end());
    for (const auto& collider : lisEnemy)
        if (collider)
            if (auto* enemy = collider->gameObject()->GetComponent<Enemy>()) enemy->LossHeartEnemy(damage);
    Invoke(&CartrigdeFly::SetOffEfx, kEffectSeconds);
    CallSoundSingle(clipBombRocket);
    gameObject()->SetActive(false);
}

// The effect ends up beside the shell, under the same parent, not back under the shell.
void CartrigdeFly::SetOffEfx() {
    if (!efxCartrigdeFly) return;
    efxCartrigdeFly->SetParent(gameObject()->parent());
    efxCartrigdeFly->SetLocalPosition({});
    efxCartrigdeFly->SetActive(false);
}
