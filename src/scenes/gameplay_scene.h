#pragma once

#include <map>
#include <vector>

#include "platform/engine.h"
#include "platform/physics2d.h"
#include "scenes/game_content.h"

class MatchInput;
class GameController;

// The match scene's main pieces, for callers that complete the scene before it starts.
struct MatchScene {
    GameController* controller;
    MatchInput* buttons;
    engine::GameObject* mapCamera;
};

// The match scene "GamePlay": the services that outlive scenes (made once), the input hub, the
// HUD and the end-game panel, and the match controller with the template of every campaign map.
void BuildGamePlayScene(engine::Engine& e, const GameContent& content);

// The match controller with its HUD, panel and cameras over the given map templates (map k at
// k - 1) and starting cash per map number. Its object is inactive: activating it sets the match up.
MatchScene BuildMatchController(engine::Engine& e, const std::vector<engine::GameObject*>& maps,
                                std::vector<int> setMoney);

// Enemies touch only what is not an enemy: no contacts among the crowd on the roads.
void IgnoreEnemyCrowding(engine::Physics2D& physics);

// A map's template with its wave scheduler wired to the enemy templates by roster kind.
engine::GameObject* BuildPlayableMap(const MapContent& map, const std::map<int, engine::GameObject*>& enemies);
