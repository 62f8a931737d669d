/*
 * Loads the enemies, the guns and then the campaign maps from one folder into a single
 * GameContent.
 */
#include "scenes/game_content.h"

#include <cstdio>

#include "scenes/map_loader.h"

std::string CampaignMapName(int map) {
    // Large enough for any int: "map", up to eleven characters and the terminator make fifteen.
    char name[16];
    std::snprintf(name, sizeof name, "map%02d", map);
    return name;
}

GameContent LoadGameContent(const std::filesystem::path& dir) {
    GameContent content;
    content.dir = dir;
    content.enemies = LoadEnemyKinds(dir / "enemies.json");
    content.guns = LoadGuns(dir / "guns.json");
    // Stops at the first missing number, so with map01, map02 and map04 only the first two are
    // loaded.
    for (int m = 1; std::filesystem::exists(dir / "maps" / (CampaignMapName(m) + ".tmj")); ++m)
        content.maps.push_back(LoadMapContent(dir, CampaignMapName(m)));
    if (content.maps.empty())
        throw ContentError({{(dir / "maps").generic_string(), "$", "no campaign map (maps/map01.tmj)"}});
    return content;
}
