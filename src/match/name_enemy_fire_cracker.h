/*
 * Compile-time text tables in which an entry's position ties it to its kind, so inserting or
 * reordering entries gives kinds the wrong names.
 */
#pragma once

#include <array>

// Display names of the 18 enemy kinds and the six gun kinds, by kind number.
struct NameEnemyFireCracker {
    // Indices run 0 to 17; operator[] on std::array does not check them.
    static constexpr std::array<const char*, 18> enemyNames = {
        "ROBOT SOLDIER",     "MILITARY ROBOT",   "APC-CARRIER",    "BRONETRANSPORTER", "SCORPION-TANK",
        "AIR-MONSTER",       "BIG-TRASPORT",     "MF-BATTLE TANK", "LASER AVENGER",    "KING TANK",
        "MEGATANK",          "BULLDOZER DESTROY", "BULLDOZER REAPER", "DEVIL TANK",     "X-HEADQUARTER",
        "B-MEGADESTROY",     "SHIP GUARD",       "ULTRA CARRIER"};
    // Indices run 0 to 5, from "MINIGUN" to "LIGHTNING".
    static constexpr std::array<const char*, 6> fireCrackerNames = {"MINIGUN",   "SLOW",      "LASER",
                                                                    "ROCKET",    "BURN FIRE", "LIGHTNING"};
    static constexpr const char* priceUpFC = "PRICE_UPLEVELFC";
};
