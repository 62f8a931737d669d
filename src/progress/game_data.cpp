#include "progress/game_data.h"

#include "match/name_enemy_fire_cracker.h"

#include "platform/format.h"
#include "platform/player_prefs.h"

namespace {

constexpr int kMaxLevel = 4;
constexpr const char* kLevelMapKey = "LevelMap";

std::string LevelMapName(EnumLevelMap levelMap) {
    switch (levelMap) {
        case EnumLevelMap::normal: return "normal";
        case EnumLevelMap::hard: return "hard";
        case EnumLevelMap::veryHard: return "veryHard";
    }
    return std::to_string(static_cast<int>(levelMap));
}

std::string MultiplierKey(int indexFC) { return "FireCrackerrrr" + std::to_string(indexFC); }

float StepFC(int indexFC) {
    switch (indexFC) {
        case 1: return 0.15f;
        case 2: return 0.10f;
        case 3: return 0.15f;
        case 4: return 0.08f;
        case 5: return 0.15f;
        case 6: return 0.15f;
        default: return 0.10f;
    }
}

// A tampered multiplier may hold any float: the top level and anything above it (or NaN) is the top level.
int NearestLevel(float steps) {
    if (!(steps < kMaxLevel)) return kMaxLevel;
    return engine::RoundHalfEven(steps);
}

}  // namespace

void GameData::SetLevelMap(EnumLevelMap levelMap) {
    switch (levelMap) {
        case EnumLevelMap::normal: levelGcoin = 1; break;
        case EnumLevelMap::hard: levelGcoin = 2; break;
        case EnumLevelMap::veryHard: levelGcoin = 3; break;
    }
    engine::PlayerPrefs::SetString(kLevelMapKey, LevelMapName(levelMap));
}

EnumLevelMap GameData::GetLevelMap() {
    const std::string name = engine::PlayerPrefs::GetString(kLevelMapKey);
    if (name == "hard") {
        levelGcoin = 2;
        return EnumLevelMap::hard;
    }
    if (name == "veryHard") {
        levelGcoin = 3;
        return EnumLevelMap::veryHard;
    }
    if (name == "normal") levelGcoin = 1;
    return EnumLevelMap::normal;
}

int GameData::GetMapBouseIndex() { return 38; }

float GameData::GetLevelMultileFC(int indexFC) { return engine::PlayerPrefs::GetFloat(MultiplierKey(indexFC), 1.0f); }

void GameData::AddLevelFC(int indexFC) {
    engine::PlayerPrefs::SetFloat(MultiplierKey(indexFC), GetLevelMultileFC(indexFC) + StepFC(indexFC));
}

int GameData::GetLevelIndex(int indexFC) {
    return NearestLevel((GetLevelMultileFC(indexFC) - 1.0f) / StepFC(indexFC) + 0.1f);
}

float GameData::GetMultileDamage(int indexFC) { return GetLevelIndex(indexFC) != 0 ? 1.4f : 1.0f; }

std::string GameData::GetNameFC(int indexFC) {
    const auto& names = NameEnemyFireCracker::fireCrackerNames;
    const bool known = indexFC >= 1 && indexFC <= static_cast<int>(names.size());
    return names[known ? static_cast<std::size_t>(indexFC - 1) : names.size() - 1];
}

InformationEnemy GameData::GetInformationEnemy(int index) { return InformationEnemy::OfKind(index); }
