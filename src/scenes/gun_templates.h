#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "guns/gun.h"
#include "platform/game_object.h"
#include "scenes/content_error.h"

struct ItemCannonData;

// The six gun kinds, the buy bar and the gun menu as content/guns.json describes them.
// Kinds are listed in kind order (1 minigun .. 6 lightning); every per-level table has five
// entries; moneyUpEachLevel[0] is the purchase price and equals the kind's buy-bar price.

struct GunBurstData {
    PerLevel<float> timeDelayTurnGunEachLevel{};
    PerLevel<float> timeDelayOneShotInTurn{};
    PerLevel<float> numberShotsOfTurnEachLevel{};
};

struct GunKindData {
    int indexGun = 0;
    std::string className;
    std::string name;
    PerLevel<int> moneyUpEachLevel{};
    PerLevel<int> priceSellEachLevel{};
    PerLevel<float> timeUpEachLevel{};
    PerLevel<float> timeHellfire{};
    float speedRotation = 360;
    GunBurstData burst;               // minigun and rocket gun
    float beamHeight = 1;             // beam kinds
    int rocketPool = 0;               // rocket gun
    float speedMoveRocket = 1.2468f;
    PerLevel<int> boltsEachLevel{};   // lightning: bolts per tick, main bolt included
    PerLevel<float> boltForkRadius{};
    int bolts = 0;                    // lightning: bolt objects under the beam
};

struct GunBuyBarData {
    std::array<int, 6> gunPrices{};
    int mapUnlockBomb = 6;
    float time100Bomb = 45;
    float time100AirStrike = 60;
};

struct GunContent {
    std::vector<GunKindData> kinds;
    GunBuyBarData buyBar;
    float placementRadius = 0.35f;
    float gunRadius = 0.3f;
    float speedMoveMenuButton = 18;

    const GunKindData& kind(int indexGun) const { return kinds[static_cast<std::size_t>(indexGun - 1)]; }
};

inline constexpr int kGunKinds = 6;
inline constexpr int kMaxLightningBolts = 10;
// The item cannon stands among the guns as a seventh kind with no roster row.
inline constexpr int kItemCannonIndex = 7;
inline constexpr int kUnaffordable = 999999;

// Throws ContentError naming the file and JSON path of every fault.
GunContent LoadGuns(const std::filesystem::path& file);
// Every fault of the file; none when it is sound.
std::vector<ContentFault> ValidateGuns(const std::filesystem::path& file);

// An inactive gun in the current engine, named "FireCreacker", on layer "FireCreacker" with a
// circle collider (the hand hint and placement crowding) and a ray collider (taps), its gun
// component configured from the kind:
//   "Body0".."Body4"  one body per level (only Body0 shown), each with "Barrel" and "Shadow"
//   "SphereFire"      the range ring (hidden), "EffectUplevel", "PictureHellFire", "ObjHellfire",
//                     "TextUpLevel"
//   beams             "Dan Slow" (layer "Slow", trigger box), "Phun Lua1" (trigger box), "Laze",
//                     or "Light" with the bolts "Bolt0".."BoltN"; rockets "Rocket0".."RocketN"
engine::GameObject* BuildGunTemplate(const GunKindData& kind, float gunRadius);
// The inactive drag ghost the buy bar copies: tagged "ToBuy", with its range ring preview, the
// gun (inactive) and the placement effect.
engine::GameObject* BuildPlacementTemplate(const GunKindData& kind, const GunContent& content);
// The item cannon's drag ghost: like a gun's, with the cannon (tables from the item content, its
// shells "Shell0".., the ready marker "Fired", the reload label and the lesson's hand).
engine::GameObject* BuildItemCannonPlacement(const ItemCannonData& cannon, const GunContent& content);
