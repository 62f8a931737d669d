#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "scenes/enemy_templates.h"
#include "scenes/gun_templates.h"
#include "scenes/map_content.h"

// Everything a match is built from, loaded once at start-up.
struct GameContent {
    std::filesystem::path dir;
    std::vector<MapContent> maps;  // the campaign in order: maps/map01 ... as far as they go
    std::map<int, EnemyKindData> enemies;
    GunContent guns;
};

// Throws ContentError naming the file and path of every fault.
GameContent LoadGameContent(const std::filesystem::path& dir);

// "map01" for map 1.
std::string CampaignMapName(int map);

// How many campaign maps the folder holds: maps/map01.tmj, map02.tmj, ... up to the first missing one.
int CampaignMapCount(const std::filesystem::path& dir);
