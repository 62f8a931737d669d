#pragma once

#include <vector>

// A map's wave data, wave by wave.

// One entry of a wave: `numberEnemy` enemies of kind `enemyKind` (1-based), leaving
// `timeAppearEnemy` seconds apart.
struct WaveEntry {
    int enemyKind = 0;
    int numberEnemy = 0;
    float timeAppearEnemy = 0;
};

// One wave: its entries in release order.
struct Wave {
    std::vector<WaveEntry> enemiesSortedInWave;
};

// The waves of a map; the number of waves is the length of `parameterMap`.
struct MapWaves {
    std::vector<Wave> parameterMap;
};
