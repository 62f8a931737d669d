#include "match/health_bar.h"

#include <cstring>

#include "platform/game_object.h"

namespace {
template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

void HealthBar::Update() {
    engine::GameObject* bar = gameObject();
    const engine::GameObject* enemy = bar->parent();
    if (!enemy) return;
    if (enemy->PoseKeptSince(enemyPose_) && SameBits(bar->localPosition(), placedAt_) &&
        SameBits(bar->localRotation(), placedRotation_) && SameBits(height, placedHeight_))
        return;
    const engine::Vector3 at = enemy->position();
    // The bar's own height in the world, as its pose would give it, without keeping a pose for it.
    const float z = enemy->TransformPoint(bar->localPosition()).z;
    bar->SetPosition({at.x, at.y + height, z});
    bar->SetRotation(0);
    enemyPose_ = enemy->poseSerial();
    placedAt_ = bar->localPosition();
    placedRotation_ = bar->localRotation();
    placedHeight_ = height;
}
