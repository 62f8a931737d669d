#pragma once

#include <filesystem>
#include <vector>

#include "platform/math.h"
#include "scenes/content_error.h"
#include "tutorial/tutorial_settings.h"

// The first map's tutorial from tutorial.json. Points are in map 1's world units.
struct TutorialContent {
    engine::Vector3 watchPoint;  // where the add-a-gun prompt counts enemies
    std::vector<engine::Vector3> checkPoints;
    std::vector<engine::Vector3> handWalkEnds;  // one per check point
    engine::Vector3 openItemBarPlace;
    float radiusCheckEnemy = 0.6f;
    float speedMoveHand = 3;
    float airStrikeHandScale = 0.368f;
    int airStrikeCheckPoint = 0;
    TutorialTimings timings;
    TutorialThresholds thresholds;
};

// Throws ContentError naming the file and field of every fault.
TutorialContent LoadTutorial(const std::filesystem::path& file);
std::vector<ContentFault> ValidateTutorial(const std::filesystem::path& file);
