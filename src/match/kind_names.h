#pragma once

#include <array>

// Display names of the 18 enemy kinds and the six gun kinds, by kind number, and the kind names the
// gun menu compares a gun's name with to pick its fire-pause table.
struct KindNames {
    static constexpr std::array<const char*, 18> enemyNames = {
        "ROBOT SOLDIER",     "MILITARY ROBOT",   "APC-CARRIER",    "BRONETRANSPORTER", "SCORPION-TANK",
        "AIR-MONSTER",       "BIG-TRASPORT",     "MF-BATTLE TANK", "LASER AVENGER",    "KING TANK",
        "MEGATANK",          "BULLDOZER DESTROY", "BULLDOZER REAPER", "DEVIL TANK",     "X-HEADQUARTER",
        "B-MEGADESTROY",     "SHIP GUARD",       "ULTRA CARRIER"};
    static constexpr std::array<const char*, 6> gunNames = {"MINIGUN", "SLOW",      "LASER",
                                                            "ROCKET",  "BURN FIRE", "LIGHTNING"};
    static constexpr const char* upgradePricesKey = "PRICE_UPLEVELFC";
    static constexpr const char* nameFireNormal = gunNames[0];
    static constexpr const char* nameFireRocket = gunNames[3];
};
