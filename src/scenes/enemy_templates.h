#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/game_object.h"
#include "platform/math.h"
#include "scenes/content_limits.h"

// One enemy kind as content/enemies.json describes it.
struct EnemyKindData {
    int kind = 0;
    float hitPoints = 0;
    float speedMove = 0;
    float speedRotation = 8;
    float timeWaitBoat = 0;
    bool isBoat = false;
    int getMoney = 0;
    float timeBurn = 3;
    float radius = 0.2f;
    float pictureScale = 1;  // the picture's size over the collider's (tools/make_art.py reads it too)
    engine::Vector3 posShadow;
    std::string sprite;
};

// Every kind of the file, by roster kind; throws ContentError naming file and path of each fault.
std::map<int, EnemyKindData> LoadEnemyKinds(const std::filesystem::path& file, const ContentLimits& limits = {});

// An inactive enemy template in the current engine: tag "Enemy", layer "Enemy", a trigger circle,
// its picture, a health bar, a shadow and its hit, burn, slow and death effects (all hidden).
engine::GameObject* BuildEnemyTemplate(const EnemyKindData& kind);
