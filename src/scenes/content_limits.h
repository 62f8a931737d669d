#pragma once

#include <filesystem>

// How large content may be (content/limits.json). The defaults are the most the program carries:
// with them every accepted map plays in bounded memory and time and no sum of money overflows an
// int (at most 18 kinds x 500 enemies, each worth maxGetMoney, on top of startMoney x 3 x 2).
// limits.json may only tighten them.
struct ContentLimits {
    double maxCoordinate = 100000;  // |px| of any map object, road point, size or layer offset
    int maxRoadPoints = 200;        // polyline points of one road
    double maxRoadLength = 300;     // world units along one road (each of its 21 paths holds ~128 points a unit)
    int maxRoads = 16;              // enemy roads and land roads of a map, each
    int maxStartMoney = 10000000;
    int maxGetMoney = 100000;
    double maxHealth = 1e9;
};

// Throws ContentError naming the file and field of each fault.
ContentLimits LoadContentLimits(const std::filesystem::path& file);
