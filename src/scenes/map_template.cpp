/*
 * Turns loaded map data into a tree of engine objects that serves as the template of one map.
 * BuildMapTemplate makes the root, switches it off and hands it to one helper per kind of content;
 * each helper hangs a group under it and copies the numbers of the data into components unchanged.
 * Nothing runs while the root is off: a copy of the template is made and activated later, and only
 * then do the roads build their paths from the child objects placed here.
 */
#include "scenes/map_template.h"

#include <memory>
#include <string>
#include <vector>

#include "gameplay_ui/map_picture.h"
#include "match/enemy_roads.h"
#include "match/land_roads.h"
#include "match/moving_land.h"
#include "match/road_decoration.h"
#include "match/road_arrows.h"
#include "match/road_path.h"
#include "platform/box_collider2d.h"
#include "platform/drawing_components.h"
#include "platform/engine.h"
#include "platform/layer_mask.h"

namespace {

// Both networks, enemy and land, are built by this one helper. Control points become children of
// their road, so their coordinates count from the road's position: a road at (2, 1) with a control
// point (0.5, 0) puts that point at (2.5, 1) within the network. They are created in path order,
// and that order must be kept.
void AddRoads(engine::GameObject& network, const std::vector<RoadData>& roads) {
    engine::Engine& engine = engine::Engine::Get();
    for (const RoadData& road : roads) {
        engine::GameObject* object = engine.CreateObject(road.name, &network);
        object->SetLocalPosition(road.position);
        object->AddComponent<RoadPath>()->isSea = road.isSea;
        for (std::size_t i = 0; i < road.controlPoints.size(); ++i)
            engine.CreateObject("Point" + std::to_string(i), object)->SetLocalPosition(road.controlPoints[i]);
    }
}

// A piece: an object whose child on layer "Land" carries the collider the placement finds (the
// piece is the collider's parent) and whose marker shows while a gun is dragged.
engine::GameObject* AddLandPiece(engine::GameObject& group, const BoxData& piece) {
    engine::Engine& engine = engine::Engine::Get();
    engine::GameObject* object = engine.CreateObject(piece.name, &group);
    object->SetLocalPosition(piece.centre);
    object->SetLocalRotation(piece.rotation);
    // Area has no offset or turn of its own, so the box takes both from the piece. The size goes
    // into the collider and not into a scale, which leaves the piece's other children unstretched.
    engine::GameObject* area = engine.CreateObject("Area", object);
    area->layer = engine::LayerMask::NameToLayer("Land");
    auto* box = area->AddComponent<engine::BoxCollider2D>();
    box->size = {piece.width, piece.height, 0};
    box->isTrigger = true;
    engine::GameObject* marker = engine.CreateObject("Marker", object);
    // Here the size is a scale, on the marker alone: a piece of 3 by 2 gives (3, 2, 1).
    marker->SetLocalScale({piece.width, piece.height, 1});
    marker->AddComponent<engine::SpriteRenderer>()->sprite = engine::SpriteNamed("map/land_marker");
    marker->SetActive(false);
    return object;
}

// Moving land draws itself: the map's painted scenery stays still.
void AddMovingLand(engine::GameObject& group, const MovingLandData& data) {
    // A moving piece is an ordinary piece with more added to it. MovingLand goes on the piece
    // itself, so whatever moves that object carries the collider, the marker and the picture
    // along.
    engine::GameObject* object = AddLandPiece(group, data.box);
    engine::GameObject* picture = engine::Engine::Get().CreateObject("Picture", object);
    picture->SetLocalScale({data.box.width, data.box.height, 1});
    auto* sprite = picture->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = engine::SpriteNamed("map/moving_land");
    sprite->sortingOrder = -1;
    auto* land = object->AddComponent<MovingLand>();
    land->roadIndex = data.roadIndex;
    land->isMove = data.isMove;
    land->speedMove = data.speedMove;
    land->speedRotate = data.speedRotate;
    // This must stay a reference: with a copy, the values below would never reach the component.
    MovingLandSettings& turn = land->rotateLand;
    turn.rotateVelocityMin = data.rotateVelocityMin;
    turn.rotateVelocityMax = data.rotateVelocityMax;
    turn.timeWaitVelocity0 = data.timeWaitVelocity0;
    turn.timeWaitVelocityMax = data.timeWaitVelocityMax;
    // Two fields are called speedRotate. The one on the component got data.speedRotate above; this
    // one, in the turn settings, takes rockSpeed. Swapping them would still compile.
    turn.speedRotate = data.rockSpeed;
    turn.angleMax = data.angleMax;
    turn.angleMin = data.angleMin;
}

void AddLand(engine::GameObject& root, const MapData& map) {
    engine::GameObject* group = engine::Engine::Get().CreateObject("Land", &root);
    for (const BoxData& piece : map.land) AddLandPiece(*group, piece);
    for (const MovingLandData& piece : map.movingLand) AddMovingLand(*group, piece);
}

void AddDecorations(engine::GameObject& root, const std::vector<DecorationData>& decorations) {
    engine::Engine& engine = engine::Engine::Get();
    engine::GameObject* group = engine.CreateObject("Decorations", &root);
    for (const DecorationData& data : decorations) {
        engine::GameObject* object = engine.CreateObject(data.name, group);
        object->SetLocalPosition(data.position);
        object->AddComponent<engine::SpriteRenderer>()->sprite = engine::SpriteNamed(data.sprite);
        auto* decoration = object->AddComponent<RoadDecoration>();
        decoration->speedMove = data.speedMove;
        decoration->speedRotate = data.speedRotate;
    }
}

// Each tunnel: a trigger box named "Subway" on the default layer; an enemy inside it cannot be aimed at.
void AddTunnels(engine::GameObject& root, const std::vector<BoxData>& tunnels) {
    engine::Engine& engine = engine::Engine::Get();
    engine::GameObject* group = engine.CreateObject("Tunnels", &root);
    for (const BoxData& tunnel : tunnels) {
        // The fixed name replaces the tunnel's own name from the data, so all tunnels are called
        // the same.
        engine::GameObject* object = engine.CreateObject("Subway", group);
        object->layer = engine::LayerMask::NameToLayer("Default");
        object->SetLocalPosition(tunnel.centre);
        object->SetLocalRotation(tunnel.rotation);
        auto* box = object->AddComponent<engine::BoxCollider2D>();
        box->size = {tunnel.width, tunnel.height, 0};
        box->isTrigger = true;
    }
}

void AddGunPlaces(engine::GameObject& root, const std::vector<engine::Vector3>& places) {
    engine::Engine& engine = engine::Engine::Get();
    engine::GameObject* group = engine.CreateObject("GunPlaces", &root);
    // Names count from 1 here, while the control points of a road count from 0.
    for (std::size_t i = 0; i < places.size(); ++i)
        engine.CreateObject("Place" + std::to_string(i + 1), group)->SetLocalPosition(places[i]);
}

void AddRoadArrows(engine::GameObject& root, const std::string& sprite) {
    engine::Engine& engine = engine::Engine::Get();
    engine::GameObject* picture = engine.CreateObject("RoadArrowPicture", &root);
    // Stays off because it is only the picture handed to RoadArrows below, not something to show
    // at the root's own position.
    picture->SetActive(false);
    picture->AddComponent<engine::SpriteRenderer>()->sprite =
        engine::SpriteNamed(sprite);
    engine.CreateObject("RoadDirection", &root)->AddComponent<RoadArrows>()->obj_RoadArrows = picture;
}

}  // namespace

engine::GameObject* BuildMapTemplate(const MapData& map) {
    engine::Engine& engine = engine::Engine::Get();
    engine::GameObject* root = engine.CreateObject(map.name);
    // Comes before any child is added, so that nothing below becomes active while the map is half
    // built.
    root->SetActive(false);
    auto* picture = root->AddComponent<MapPicture>();
    picture->pixelWidth = map.pixelWidth;
    picture->pixelHeight = map.pixelHeight;
    engine::GameObject* roads = engine.CreateObject("RoundController", root);
    roads->AddComponent<EnemyRoads>();
    AddRoads(*roads, map.roads);
    // An optional group is left out altogether when its list is empty, so code that looks one up
    // by name must allow for its absence. The land and gun place groups are made even when they
    // have no children.
    if (!map.landRoads.empty()) {
        engine::GameObject* land = engine.CreateObject("RoundControllerFireCracker", root);
        land->AddComponent<LandRoads>();
        AddRoads(*land, map.landRoads);
    }
    AddLand(*root, map);
    if (!map.decorations.empty()) AddDecorations(*root, map.decorations);
    if (!map.tunnels.empty()) AddTunnels(*root, map.tunnels);
    AddGunPlaces(*root, map.gunPlaces);
    engine.CreateObject("EnemyMoveController", root);
    if (!map.arrowSprite.empty()) AddRoadArrows(*root, map.arrowSprite);
    return root;
}
