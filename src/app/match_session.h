#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/match_bot.h"
#include "platform/input.h"
#include "platform/settings_store.h"
#include "progress/enum_level_map.h"

struct MatchOptions {
    int map = 1;
    EnumLevelMap difficulty = EnumLevelMap::normal;
    std::string bot = "reference";
    std::uint32_t seed = 1;
    std::filesystem::path dataDir;     // the save to play with
    std::filesystem::path contentDir;  // content/
    // The match stops as a timeout once either clock reaches this: game time, or real time (a match
    // left paused, whose game time stands still).
    double maxSeconds = 3600;
    double frameTime = 1.0 / 60.0;     // seconds per frame on both clocks
    // When set, the match plays on an in-memory store holding these entries instead of the save in
    // dataDir (a replay starts from the store its recording started from); nothing is written to disk.
    std::optional<std::vector<engine::PrefEntry>> store;
};

struct MatchResult {
    std::string result;  // "win", "lose", "timeout", or "broken" when an observer stopped the match
    int stars = 0;
    int helth = 0, helthDefault = 0;
    int wave = 0, waves = 0;
    int kills = 0;
    int moneyTotal = 0, money = 0;
    int gcoinBefore = 0, gcoinAfter = 0;
    double gameSeconds = 0;
    std::uint64_t frames = 0;
    double wallMs = 0;
    std::string stateHash;  // MatchStateHash() when the match stopped
    std::string failure;    // what stopped a broken match
};

// Watches a match as it is played: recorders and checkers. Every hook has a default that does nothing.
class MatchObserver {
public:
    virtual ~MatchObserver() = default;
    // The whole store as the match finds it, before the match sets its map and difficulty.
    virtual void OnStart(const std::vector<engine::PrefEntry>&) {}
    // Each frame's input, just before the frame runs; frame counts from 0.
    virtual void OnFrameInput(std::uint64_t, const engine::InputState&) {}
    // After each frame; a message stops the match as broken.
    virtual std::optional<std::string> AfterFrame() { return std::nullopt; }
};

// One match played headless from the start-up scene, as the game runs it, with the save in the
// data folder (results are written there as a played match writes them). The bot is asked before
// every frame, from the start-up scene on. Throws ContentError on bad content and
// std::runtime_error when the save cannot be opened.
MatchResult PlayMatch(const MatchOptions& options, MatchBot& bot, std::span<MatchObserver* const> observers = {});

// The result as one JSON object with the options that made it.
std::string MatchResultJson(const MatchOptions& options, const MatchResult& result);

// "normal", "hard", "veryHard"; none for another name.
std::optional<EnumLevelMap> ParseDifficulty(const std::string& name);
const char* DifficultyName(EnumLevelMap difficulty);
