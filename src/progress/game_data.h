#pragma once

#include <string>

#include "match/enemy_roster.h"
#include "platform/game_object.h"
#include "platform/object_ref.h"
#include "progress/difficulty.h"

// Game-wide values that live for the whole run, the difficulty and the permanent gun levels.
class GameData {
public:
    static inline bool isBonus = true;
    static inline int xGcoin = 1;
    static inline int levelGcoin = 1;
    static inline bool isSetSelectLevelMap = false;
    static inline int indexChooseGun = 1;
    // The land piece the last gun was placed on; a gun on moving land rides on it.
    static inline engine::Ref<engine::GameObject> objPutGun;

    static void SetLevelMap(Difficulty levelMap);
    static Difficulty GetLevelMap();
    static int GetBonusMapIndex();

    static float GetGunLevelMultiplier(int indexGun);
    static void AddGunLevel(int indexGun);
    static int GetLevelIndex(int indexGun);
    static float GetDamageMultiplier(int indexGun);
    static std::string GetGunName(int indexGun);
    static EnemyRoster GetEnemyRoster(int index);
};
