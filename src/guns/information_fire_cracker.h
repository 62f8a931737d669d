#pragma once

#include <array>
#include <string>

// One row of the gun roster: range and damage per in-match level, in hundredths.
struct InformationFireCracker {
    std::string name;
    std::array<int, 5> lis_Ranger{};
    std::array<int, 5> lis_Damage{};
    // A fire-speed figure carried with the row; play never reads it.
    std::array<int, 5> lis_SpeedGun{};
};
