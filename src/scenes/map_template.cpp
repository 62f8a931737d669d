#include "scenes/map_template.h"

#include <memory>
#include <string>
#include <vector>

#include "match/draw_path.h"
#include "match/road_direction.h"
#include "match/round_controller.h"
#include "match/round_controller_fire_cracker.h"
#include "platform/drawing_components.h"
#include "platform/engine.h"

namespace {

void AddRoads(engine::GameObject& network, const std::vector<RoadData>& roads) {
    engine::Engine& engine = engine::Engine::Get();
    for (const RoadData& road : roads) {
        engine::GameObject* object = engine.CreateObject(road.name, &network);
        object->SetLocalPosition(road.position);
        object->AddComponent<DrawPath>()->isSea = road.isSea;
        for (std::size_t i = 0; i < road.controlPoints.size(); ++i)
            engine.CreateObject("Point" + std::to_string(i), object)->SetLocalPosition(road.controlPoints[i]);
    }
}

void AddRoadArrows(engine::GameObject& root, const std::string& sprite) {
    engine::Engine& engine = engine::Engine::Get();
    engine::GameObject* picture = engine.CreateObject("RoadArrowPicture", &root);
    picture->SetActive(false);
    picture->AddComponent<engine::SpriteRenderer>()->sprite =
        std::make_shared<const engine::Sprite>(engine::Sprite{sprite});
    engine.CreateObject("RoadDirection", &root)->AddComponent<RoadDirection>()->obj_RoadDirection = picture;
}

}  // namespace

engine::GameObject* BuildMapTemplate(const MapData& map) {
    engine::Engine& engine = engine::Engine::Get();
    engine::GameObject* root = engine.CreateObject(map.name);
    root->SetActive(false);
    engine::GameObject* roads = engine.CreateObject("RoundController", root);
    roads->AddComponent<RoundController>();
    AddRoads(*roads, map.roads);
    if (!map.landRoads.empty()) {
        engine::GameObject* land = engine.CreateObject("RoundControllerFireCracker", root);
        land->AddComponent<RoundControllerFireCracker>();
        AddRoads(*land, map.landRoads);
    }
    engine.CreateObject("EnemyMoveController", root);
    if (!map.arrowSprite.empty()) AddRoadArrows(*root, map.arrowSprite);
    return root;
}
