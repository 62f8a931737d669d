#pragma once

#include <string>
#include <vector>

#include "match/crate_data_map.h"
#include "platform/math.h"

// A map as authored, in world units (y up), ready to become a map template.

// One authored road: the road object's place and its control points relative to it.
struct RoadData {
    std::string name;
    bool isSea = false;
    engine::Vector3 position;
    std::vector<engine::Vector3> controlPoints;
};

struct MapData {
    std::string name;  // the template's name, "Map01" for maps/map01.tmj
    int startMoney = 0;
    bool isTurnAutomatic = true;
    bool isMapBonus = false;
    std::string arrowSprite;          // the road arrows' picture; none when empty
    std::vector<RoadData> roads;      // the enemy roads, in group order
    std::vector<RoadData> landRoads;  // the roads of the moving land
};

// The waves of a map and the roster kinds of its boats (the first is the ordinary boat).
struct WaveFile {
    CrateDataMap dataMap;
    std::vector<int> boats;
};

struct MapContent {
    MapData map;
    WaveFile waves;
};
