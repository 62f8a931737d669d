#include "scenes/game_content.h"

#include <cstdio>

#include "scenes/map_loader.h"

std::string CampaignMapName(int map) {
    char name[16];
    std::snprintf(name, sizeof name, "map%02d", map);
    return name;
}

int CampaignMapCount(const std::filesystem::path& dir) {
    int count = 0;
    while (std::filesystem::exists(dir / "maps" / (CampaignMapName(count + 1) + ".tmj"))) ++count;
    return count;
}

GameContent LoadGameContent(const std::filesystem::path& dir) {
    GameContent content;
    content.dir = dir;
    content.enemies = LoadEnemyKinds(dir / "enemies.json");
    content.guns = LoadGuns(dir / "guns.json");
    const int maps = CampaignMapCount(dir);
    for (int m = 1; m <= maps; ++m)
        content.maps.push_back(LoadMapContent(dir, CampaignMapName(m)));
    if (content.maps.empty())
        throw ContentError({{(dir / "maps").generic_string(), "$", "no campaign map (maps/map01.tmj)"}});
    return content;
}
