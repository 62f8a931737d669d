/*
 * Flies to posTarget and explodes within kArrival of it; Update replaces the homing of Rocket, so
 * no enemy is chased. Explode shows the effect, shakes the camera, damages enemies within radius
 * and deactivates the shell, and SetOffEffect takes the effect back kEffectSeconds later.
 */
#include "guns/shell.h"

#include <cmath>

#include "gameplay_ui/camera_shake.h"
#include "match/enemy.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/physics2d.h"

void Shell::RemapRefs(const engine::ObjectMap& map) {
    Rocket::RemapRefs(map);
    map.Remap(shellEffect);
}

void Shell::Update() {
    if (engine::Vector3::Distance2D(gameObject()->position(), posTarget) > kArrival) {
        MoveToTarget(posTarget);
        return;
    }
    Explode();
}

void Shell::MoveToTarget(const engine::Vector3& target) {
    StepForward();
    const engine::Vector3 at = gameObject()->position();
    gameObject()->SetRotation(std::atan2(target.y - at.y, target.x - at.x) / engine::kDegToRad - 90);
}

void Shell::Explode() {
    if (shellEffect) {
        // Detached so that switching the shell off below does not hide the effect with it.
        shellEffect->SetParent(nullptr);
        shellEffect->SetActive(true);
    }
    if (engine::Camera* main = engine::Camera::main())
        if (auto* shake = main->gameObject()->GetComponent<CameraShake>()) shake->ActionVibrate(kShake);
    const auto found = engine::Engine::Get().physics().OverlapCircleAll(gameObject()->position(), radius, layerEnemy);
    enemies.assign(found.begin(), found.end());
    // Each Ref is tested at its turn, so a collider that vanishes during earlier hits is skipped.
    for (const auto& collider : enemies)
        if (collider)
            if (auto* enemy = collider->gameObject()->GetComponent<Enemy>()) enemy->LoseHitPoints(damage);
    Invoke(&Shell::SetOffEffect, kEffectSeconds);
    CallSoundSingle(clipBombRocket);
    gameObject()->SetActive(false);
}

void Shell::SetOffEffect() {
    if (!shellEffect) return;
    shellEffect->SetParent(gameObject()->parent());
    shellEffect->SetLocalPosition({});
    shellEffect->SetActive(false);
}
