#include "match/health_bar.h"

#include "platform/game_object.h"

void HealthBar::Update() {
    engine::GameObject* bar = gameObject();
    const engine::GameObject* enemy = bar->parent();
    if (!enemy) return;
    const engine::Vector3 at = enemy->position();
    bar->SetPosition({at.x, at.y + height, bar->position().z});
    bar->SetRotation(0);
}
