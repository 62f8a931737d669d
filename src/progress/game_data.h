#pragma once

#include <string>

#include "match/information_enemy.h"
#include "platform/game_object.h"
#include "platform/object_ref.h"
#include "progress/enum_level_map.h"

// Game-wide values that live for the whole run, the difficulty and the permanent gun levels.
class GameData {
public:
    static inline bool isBonus = true;
    static inline int xGcoin = 1;
    static inline int levelGcoin = 1;
    static inline bool isSetSelectLevelMap = false;
    static inline int indexChooseFC = 1;
    // The land piece the last gun was placed on; a gun on moving land rides on it.
    static inline engine::Ref<engine::GameObject> objPutFireCracker;

    static void SetLevelMap(EnumLevelMap levelMap);
    static EnumLevelMap GetLevelMap();
    static int GetMapBouseIndex();

    static float GetLevelMultileFC(int indexFC);
    static void AddLevelFC(int indexFC);
    static int GetLevelIndex(int indexFC);
    static float GetMultileDamage(int indexFC);
    static std::string GetNameFC(int indexFC);
    static InformationEnemy GetInformationEnemy(int index);
};
