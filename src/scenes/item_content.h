#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "guns/gun.h"
#include "platform/math.h"
#include "scenes/content_error.h"

// The eight items and the numbers of their mechanisms as content/items.json describes them.

inline constexpr int kItemKinds = 8;

struct ItemEntryData {
    std::string stockKey;
    int price = 0;
    int giftMap = 0;
    int giftAmount = 0;
};

struct MineData {
    float damage = 0;
    float radius = 0.2f;
};

struct GrowingBombData {
    float damage = 0, radiusMax = 1, disStep = 0.3f, timeWaitStep = 0.15f, minusScale = 0.2f;
};

struct TimeBombData {
    float radius = 1, damage = 0, fuseSeconds = 2;
};

struct AirStrikeData {
    int shells = 8;
    float damageShell = 0, shellRadius = 0.8f, speedMoveFlight = 3, sphereFireFlight = 1.6f;
    float timeBetweenShells = 0.15f, speedMoveShell = 6, minDistan = -0.6f, maxDistan = 0.8f;
};

struct SweepData {
    engine::Vector3 from, to;
    float width = 0.6f, height = 5, speedMove = 12;
};

struct ItemCannonData {
    PerLevel<float> damage{};
    PerLevel<float> range{};
    int shells = 2;
    float speedMoveShell = 5, shellRadius = 0.9f;
};

struct HeavyGunData {
    int loadingFrames = 12;
    float shotLength = 6, shotWidth = 0.6f;
    float shotKeySeconds = 0.2f;  // into the shot: the shake and the sound
    float shotSeconds = 0.6f;     // the whole shot, to its end
};

struct CutterData {
    float timeWaitForGun = 12, damage = 0, speedMove = 0.15f, speedRotate = 6, rdEfx = 0.15f;
    int trails = 5;
};

struct ItemContent {
    std::array<ItemEntryData, kItemKinds> items{};
    float slideSeconds = 0.3f;
    MineData mine;
    GrowingBombData growingBomb;
    TimeBombData timeBomb;
    AirStrikeData airStrike;       // the buy bar's eighth slot
    AirStrikeData heavyAirStrike;  // item4
    SweepData freezeSweep;         // item3, "SlowAll"
    SweepData destroySweep;        // item5, "DesAllEnemy"
    ItemCannonData cannon;
    HeavyGunData heavyGun;
    CutterData cutter;

    const ItemEntryData& item(int number) const { return items[static_cast<std::size_t>(number - 1)]; }
};

// Throws ContentError naming the file and JSON path of every fault.
ItemContent LoadItems(const std::filesystem::path& file);
// Every fault of the file; none when it is sound.
std::vector<ContentFault> ValidateItems(const std::filesystem::path& file);
