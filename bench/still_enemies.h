#pragma once

#include "match/enemy.h"
#include "platform/circle_collider2d.h"
#include "platform/engine.h"
#include "platform/physics2d.h"
#include "platform/random.h"

// Enemies spread over the map (18 x 10 units) that never die, as a long late wave would be.
inline void AddStillEnemies(engine::Engine& e, int count) {
    e.physics().IgnoreLayerCollision(Enemy::kLayerEnemy, Enemy::kLayerEnemy);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* o = e.CreateObject("enemy");
        o->SetPosition({engine::Random::Range(-9.0f, 9.0f), engine::Random::Range(-5.0f, 5.0f)});
        o->tag = "Enemy";
        o->layer = Enemy::kLayerEnemy;
        o->AddComponent<Enemy>()->hitPoints = 1e30f;
        auto* circle = o->AddComponent<engine::CircleCollider2D>();
        circle->radius = 0.15f;
        circle->isTrigger = true;
    }
}
