#pragma once

#include <string>
#include <vector>

#include "match/map_waves.h"
#include "platform/math.h"

// A map as authored, in world units (y up), ready to become a map template.

// One authored road: the road object's place and its control points relative to it.
struct RoadData {
    std::string name;
    bool isSea = false;
    engine::Vector3 position;
    std::vector<engine::Vector3> controlPoints;
};

// A rectangle on the map (a piece of land where guns may stand, or a tunnel), turned about its
// centre by `rotation` degrees.
struct BoxData {
    std::string name;
    engine::Vector3 centre;
    float width = 0, height = 0;
    float rotation = 0;
};

// A piece of land that travels along a path of the moving land's network, spins or rocks; guns
// may stand on it. The turning settings count only when it does not travel.
struct MovingLandData {
    BoxData box;
    int roadIndex = 0;
    bool isMove = false;
    float speedMove = 0, speedRotate = 0;
    float rotateVelocityMin = 0, rotateVelocityMax = 0;
    float timeWaitVelocity0 = 0, timeWaitVelocityMax = 0;
    float rockSpeed = 0.01f;  // degrees per step while rocking
    float angleMax = 0, angleMin = 0;  // rocking limits; angleMax 0 spins instead
    std::string path;  // where it was authored, for faults found later
};

// A picture that travels once along an enemy road, then goes.
struct DecorationData {
    std::string name;
    engine::Vector3 position;
    std::string sprite;
    float speedMove = 0, speedRotate = 0;
};

struct MapData {
    std::string name;  // the template's name, "Map01" for maps/map01.tmj
    float pixelWidth = 0, pixelHeight = 0;  // the map picture, centred on the origin
    int startMoney = 0;
    bool isTurnAutomatic = true;
    bool isMapBonus = false;
    std::string arrowSprite;          // the road arrows' picture; none when empty
    std::vector<RoadData> roads;      // the enemy roads, in group order
    std::vector<RoadData> landRoads;  // the roads of the moving land
    std::vector<BoxData> land;        // where guns may stand
    std::vector<BoxData> tunnels;     // where enemies are out of the guns' sight
    std::vector<engine::Vector3> gunPlaces;  // good places for guns, in order (the hand hint's places)
    std::vector<MovingLandData> movingLand;
    std::vector<DecorationData> decorations;
};

// The waves of a map and the roster kinds of its boats (the first is the ordinary boat).
struct WaveFile {
    MapWaves dataMap;
    std::vector<int> boats;
};

struct MapContent {
    MapData map;
    WaveFile waves;
};
