#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "app/match_bot.h"
#include "progress/enum_level_map.h"

struct MatchOptions {
    int map = 1;
    EnumLevelMap difficulty = EnumLevelMap::normal;
    std::string bot = "reference";
    std::uint32_t seed = 1;
    std::filesystem::path dataDir;     // the save to play with
    std::filesystem::path contentDir;  // content/
    double maxSeconds = 3600;          // game seconds before the match counts as a timeout
};

struct MatchResult {
    std::string result;  // "win", "lose" or "timeout"
    int stars = 0;
    int helth = 0, helthDefault = 0;
    int wave = 0, waves = 0;
    int kills = 0;
    int moneyTotal = 0, money = 0;
    int gcoinBefore = 0, gcoinAfter = 0;
    double gameSeconds = 0;
    std::uint64_t frames = 0;
    double wallMs = 0;
};

// One match played headless from the start-up scene, as the game runs it, with the save in the
// data folder (results are written there as a played match writes them). Throws ContentError on
// bad content and std::runtime_error when the save cannot be opened.
MatchResult PlayMatch(const MatchOptions& options, MatchBot& bot);

// The result as one JSON object with the options that made it.
std::string MatchResultJson(const MatchOptions& options, const MatchResult& result);
