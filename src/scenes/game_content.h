#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "rewards/reward_content.h"
#include "scenes/camera_content.h"
#include "scenes/content_error.h"
#include "scenes/enemy_templates.h"
#include "scenes/gun_templates.h"
#include "scenes/item_content.h"
#include "scenes/map_content.h"
#include "scenes/remote_config_content.h"
#include "scenes/services_content.h"
#include "scenes/tutorial_content.h"
#include "shop/product.h"

// Everything a match is built from, loaded once at start-up.
struct GameContent {
    std::filesystem::path dir;
    std::vector<MapContent> maps;  // the campaign in order: maps/map01 ... as far as they go
    std::map<int, EnemyKindData> enemies;
    GunContent guns;
    ItemContent items;
    RemoteConfigContent remoteConfig;
    ServicesContent services;
    CameraContent camera;
    TutorialContent tutorial;
    DailyCalendar dailyGift;
    QuestList quests;
    TimedGiftContent timedGift;
    std::vector<Product> products;
};

// A content folder read whole: every map with its waves (maps/*.tmj, waves/*.json), the enemies,
// the guns, the items, the camera, the tutorial and content/limits.json, with every fault found on the way. `roadguard validate` and
// every match read content through this one check, so a match refuses whatever validate refuses.
struct CheckedContent {
    std::vector<MapContent> gameMaps;   // map01 ... in order
    std::vector<MapContent> otherMaps;  // map files the game does not play (test maps), by name
    std::vector<std::string> otherNames;
    std::map<int, EnemyKindData> enemies;
    GunContent guns;
    ItemContent items;
    RemoteConfigContent remoteConfig;
    ServicesContent services;
    CameraContent camera;
    TutorialContent tutorial;
    DailyCalendar dailyGift;
    QuestList quests;
    TimedGiftContent timedGift;
    std::vector<Product> products;
    std::vector<ContentFault> faults;
};

CheckedContent CheckGameContent(const std::filesystem::path& dir);

// Throws ContentError naming the file and path of every fault.
GameContent LoadGameContent(const std::filesystem::path& dir);

// "map01" for map 1.
std::string CampaignMapName(int map);

// How many campaign maps the folder holds: maps/map01.tmj, map02.tmj, ... up to the first missing one.
int CampaignMapCount(const std::filesystem::path& dir);
