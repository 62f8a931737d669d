#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bots/match_session.h"

// A recorded match: what it takes to play it again frame for frame, and how it ended.
//
// File format, version 1: one JSON object with these keys, in this order.
//   "format"      "roadguard-replay"
//   "version"     1
//   "build"       the version of the roadguard that recorded it (ROADGUARD_VERSION, e.g. "0.1.0")
//   "contentHash" ContentHash() of the content folder it was recorded with
//   "map", "difficulty" ("normal" | "hard" | "veryHard"), "seed", "bot" (a bot name, or "player")
//   "frameTime"   seconds per frame on both clocks
//   "maxSeconds"  game seconds after which the match stopped as a timeout
//   "store"       the whole save as the match found it: [{"key", "kind" ("int"|"float"|"string"), "value"}]
//   "events"      the input, in frame order, one event per line:
//                   [frame, "down" | "move" | "up", x, y]   the pointer (touch 0), in screen pixels,
//                                                           origin bottom left
//                   [frame, "backDown" | "backUp"]           the back key
//                   [frame, "pause" | "resume"]              the application paused (the window lost the
//                                                           focus) or resumed, before that frame ran
//                 frame counts from 0, the first frame of the start-up scene; the events of a frame are
//                 that frame's input, applied in order (a release then a press, say)
//   "outcome"     how the recording ended: the keys of `roadguard simulate` but wallMs, then "stateHash",
//                 and "failure" for a match stopped by a broken invariant; "helth" and "helthDefault"
//                 in early recordings read as "health" and "healthDefault"
//
// The recorder writes the header at the start and each event as it happens, the outcome last. A run
// that dies on the way leaves a file that stops inside "events"; it reads as cut short, with every
// event that was written, and no outcome.
inline constexpr int kReplayVersion = 1;

enum class ReplayEventKind { Down, Move, Up, BackDown, BackUp, Pause, Resume };

struct ReplayEvent {
    std::uint64_t frame = 0;
    ReplayEventKind kind = ReplayEventKind::Down;
    float x = 0, y = 0;  // pointer events only

    bool operator==(const ReplayEvent&) const = default;
};

struct Replay {
    std::string build;
    std::string contentHash;
    int map = 1;
    Difficulty difficulty = Difficulty::normal;
    std::uint32_t seed = 1;
    std::string bot;
    double frameTime = 1.0 / 60.0;
    double maxSeconds = 3600;
    std::vector<engine::PrefEntry> store;
    std::vector<ReplayEvent> events;
    std::optional<nlohmann::ordered_json> outcome;
    std::optional<std::uint64_t> stopFrame;  // the outcome's frame count: where the recording stopped
    bool cutShort = false;  // the file stops inside "events"
};

// A file that is not a replay this build can read; the message says what is wrong and where.
class ReplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The build id written into replays.
std::string ReplayBuildId();

Replay ReadReplay(const std::filesystem::path& file);
Replay ParseReplay(const std::string& text);

// The pieces of a replay file as the recorder writes them: the header up to the opening of
// "events", one event, and the end with the outcome. Header + events joined by ",\n" + end is a file.
std::string ReplayHeaderText(const Replay& replay);
std::string ReplayEventText(const ReplayEvent& event);
std::string ReplayEndText(const nlohmann::ordered_json& outcome);

// The header of a replay of a match about to be played with these options, recorded by this build
// with the content in options.contentDir.
Replay NewReplay(const MatchOptions& options);
// The options that play the replay again, with the content in contentDir and the recorded store;
// with an outcome, the match stops at the frame the recording stopped at, at the latest.
MatchOptions ReplayMatchOptions(const Replay& replay, const std::filesystem::path& contentDir);

// The outcome of a match as a replay keeps it.
nlohmann::ordered_json MatchOutcome(const MatchOptions& options, const MatchResult& result);
