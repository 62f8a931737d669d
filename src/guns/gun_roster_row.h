#pragma once

#include <array>
#include <string>

// One row of the gun roster: range and damage per in-match level, in hundredths.
struct GunRosterRow {
    std::string name;
    std::array<int, 5> ranges{};
    std::array<int, 5> damages{};
    // A fire-speed figure carried with the row; play never reads it.
    std::array<int, 5> gunSpeeds{};
};
