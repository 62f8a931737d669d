#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "bots/match_bot.h"
#include "platform/house_ads.h"
#include "platform/input.h"
#include "platform/settings_store.h"
#include "progress/difficulty.h"

struct MatchOptions {
    int map = 1;
    Difficulty difficulty = Difficulty::normal;
    std::string bot = "reference";
    std::uint32_t seed = 1;
    std::filesystem::path dataDir;     // the save to play with
    std::filesystem::path contentDir;  // content/
    // Where the remote configuration comes from instead of the content's address.
    std::optional<std::string> remoteConfig;
    // How the house ads answer; headless runs never show an ad unless told to.
    engine::AdsAnswer ads = engine::AdsAnswer::nofill;
    // The match stops as a timeout once either clock reaches this: game time, or real time (a match
    // left paused, whose game time stands still).
    double maxSeconds = 3600;
    double frameTime = 1.0 / 60.0;     // seconds per frame on both clocks
    // When set, the match plays on an in-memory store holding these entries instead of the save in
    // dataDir (a replay starts from the store its recording started from); nothing is written to disk.
    std::optional<std::vector<engine::PrefEntry>> store;
    // When set, the match also stops after this many frames (a replay stops where its recording did).
    std::optional<std::uint64_t> maxFrames;
    // The match is reached through the menu by touches (the play button, the difficulty, the map's
    // button) instead of opening at once; the save's difficulty and map are then the player's doing.
    bool fromMenu = false;
    // With fromMenu: the bot given makes its own way through the menu from the first frame, and back
    // to the map selection once the match is decided (a replay of such a match, or a player with
    // errands of its own), instead of the menu player put before the named bot.
    bool botPlaysMenu = false;
};

struct MatchResult {
    // "win", "lose", "timeout", "broken" when an observer stopped the match, or "closed" when the
    // frame loop (a window) stopped it before its end
    std::string result;
    int stars = 0;
    int health = 0, healthDefault = 0;
    int wave = 0, waves = 0;
    int kills = 0;
    int moneyTotal = 0, money = 0;
    int gcoinBefore = 0, gcoinAfter = 0;
    std::array<int, 8> itemsUsed{};   // units of item1..item8 spent in the match
    std::array<int, 8> itemsGiven{};  // and given by the map
    std::vector<std::string> tutorialLessons;  // the first map's lessons finished, in order
    double gameSeconds = 0;
    std::uint64_t frames = 0;
    double wallMs = 0;
    std::string stateHash;  // MatchStateHash() when the match stopped
    std::string failure;    // what stopped a broken match
    std::vector<std::string> storeNotices;  // what the save had to say during the match
    std::string unsavedReason;              // why progress of the match is held in memory only
};

// Watches a match as it is played: recorders and checkers. Every hook has a default that does nothing.
class MatchObserver {
public:
    virtual ~MatchObserver() = default;
    // The whole store as the match finds it, before the match sets its map and difficulty.
    virtual void OnStart(const std::vector<engine::PrefEntry>&) {}
    // Each frame's input, just before the frame runs; frame counts from 0.
    virtual void OnFrameInput(std::uint64_t, const engine::InputState&) {}
    // The application paused or resumed before the given frame runs.
    virtual void OnApplicationPause(std::uint64_t, bool) {}
    // After each frame; a message stops the match as broken.
    virtual std::optional<std::string> AfterFrame() { return std::nullopt; }
};

// Drives a match's frames: calls `frame` until it returns false (the match has stopped) and returns
// true, or stops calling it sooner and returns false (a window was closed). Given the match's runner.
using FrameLoop = std::function<bool(engine::HeadlessRunner& run, const std::function<bool()>& frame)>;

// One match played from the start-up scene, as the game runs it, with the save in the data folder
// (results are written there as a played match writes them). The bot is asked before every frame,
// from the start-up scene on. Through the menu, a map or difficulty the save has not opened yet
// throws std::runtime_error saying so. Headless unless a loop drives the frames (a window showing them).
// Throws ContentError on bad content and std::runtime_error when the save cannot be opened.
MatchResult PlayMatch(const MatchOptions& options, MatchBot& bot, std::span<MatchObserver* const> observers = {},
                      const FrameLoop& loop = {});

// The exit code of a headless match whose progress the save could not keep.
constexpr int kExitUnsaved = 6;

// Prints the save's notices, each after the prefix, and a line when the match's progress is held in
// memory only; true in that case.
bool ReportStore(const MatchResult& result, const std::string& prefix, std::ostream& err);

// The result as one JSON object with the options that made it.
std::string MatchResultJson(const MatchOptions& options, const MatchResult& result);

// "normal", "hard", "veryHard"; none for another name.
std::optional<Difficulty> ParseDifficulty(const std::string& name);
const char* DifficultyName(Difficulty difficulty);
