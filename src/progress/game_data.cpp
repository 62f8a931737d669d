/*
 * Keeps the chosen difficulty and the gun upgrades in the player preferences. The difficulty is
 * stored by name, and setting or reading it also updates levelGcoin. A gun stores only a
 * multiplier that grows by its own step; its level and damage are worked out from that.
 */
#include "progress/game_data.h"

#include <algorithm>
#include <cmath>

#include "match/kind_names.h"

#include "platform/format.h"
#include "platform/player_prefs.h"

namespace {

constexpr int kMaxLevel = 4;
constexpr const char* kLevelMapKey = "LevelMap";

std::string LevelMapName(Difficulty levelMap) {
    switch (levelMap) {
        case Difficulty::normal: return "normal";
        case Difficulty::hard: return "hard";
        case Difficulty::veryHard: return "veryHard";
    }
    return std::to_string(static_cast<int>(levelMap));
}

// Saved multipliers are found by this exact text, so changing it would lose them.
std::string MultiplierKey(int indexGun) { return "FireCrackerrrr" + std::to_string(indexGun); }

// Used both to add a level and to count levels back, so changing a step changes what saved values
// mean: 1.30 is level 2 at 0.15 but level 3 at 0.10.
float GunLevelStep(int indexGun) {
    switch (indexGun) {
        case 1: return 0.15f;
        case 2: return 0.10f;
        case 3: return 0.15f;
        case 4: return 0.08f;
        case 5: return 0.15f;
        case 6: return 0.15f;
        default: return 0.10f;
    }
}

// A tampered multiplier may hold any float, and the level indexes per-level tables: it stays in 0..4.
int NearestLevel(float steps) {
    if (!(steps < kMaxLevel)) return kMaxLevel;
    return std::max(0, engine::RoundHalfEven(steps));
}

}  // namespace

void GameData::SetLevelMap(Difficulty levelMap) {
    switch (levelMap) {
        case Difficulty::normal: levelGcoin = 1; break;
        case Difficulty::hard: levelGcoin = 2; break;
        case Difficulty::veryHard: levelGcoin = 3; break;
    }
    engine::PlayerPrefs::SetString(kLevelMapKey, LevelMapName(levelMap));
}

Difficulty GameData::GetLevelMap() {
    const std::string name = engine::PlayerPrefs::GetString(kLevelMapKey);
    if (name == "hard") {
        levelGcoin = 2;
        return Difficulty::hard;
    }
    if (name == "veryHard") {
        levelGcoin = 3;
        return Difficulty::veryHard;
    }
    // Any other stored text also reads as normal, but leaves levelGcoin as it was.
    if (name == "normal") levelGcoin = 1;
    return Difficulty::normal;
}

int GameData::GetBonusMapIndex() { return 38; }

float GameData::GetGunLevelMultiplier(int indexGun) { return engine::PlayerPrefs::GetFloat(MultiplierKey(indexGun), 1.0f); }

// The stored value has no cap; GetLevelIndex stops at 4 when reading it.
void GameData::AddGunLevel(int indexGun) {
    engine::PlayerPrefs::SetFloat(MultiplierKey(indexGun), GetGunLevelMultiplier(indexGun) + GunLevelStep(indexGun));
}

int GameData::GetLevelIndex(int indexGun) {
    const float multiplier = GetGunLevelMultiplier(indexGun);
    if (!std::isfinite(multiplier)) return 0;  // not a stored level at all: never upgraded
    return NearestLevel((multiplier - 1.0f) / GunLevelStep(indexGun) + 0.1f);
}

// One upgrade gives the full 1.4, and further levels add nothing.
float GameData::GetDamageMultiplier(int indexGun) { return GetLevelIndex(indexGun) != 0 ? 1.4f : 1.0f; }

std::string GameData::GetGunName(int indexGun) {
    const auto& names = KindNames::gunNames;
    // Gun numbers start at 1; an unknown one gets the last name in the list.
    const bool known = indexGun >= 1 && indexGun <= static_cast<int>(names.size());
    return names[known ? static_cast<std::size_t>(indexGun - 1) : names.size() - 1];
}

EnemyRoster GameData::GetEnemyRoster(int index) { return EnemyRoster::OfKind(index); }
