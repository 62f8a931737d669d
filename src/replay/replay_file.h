#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bots/match_session.h"
#include "platform/local_clock.h"

// A recorded match: what it takes to play it again frame for frame, and how it ended.
//
// File format, version 1: one JSON object with these keys, in this order.
//   "format"      "roadguard-replay"
//   "version"     1, the number (no other value is read, not 1.0 nor "1")
//   "build"       the version of the roadguard that recorded it (ROADGUARD_VERSION, e.g. "0.1.0")
//   "contentHash" ContentHash() of the content folder it was recorded with
//   "map", "difficulty" ("normal" | "hard" | "veryHard"), "seed", "bot" (a bot name, or "player")
//   "frameTime"   seconds per frame on both clocks, 1 / kMaxReplayFrameRate to 1 / kMinReplayFrameRate
//   "maxSeconds"  seconds of game or real time after which the match stopped as a timeout, at most
//                 kMaxReplaySeconds
//   "fromMenu"    true when the match was reached from the start-up scene through the menu by the
//                 events themselves; left out otherwise
//   "ads"         how the ads answered ("fill" | "cancel"); left out for "nofill"
//   "clock"       the local clock the match was played at, [year, month, day, hour, minute, second];
//                 left out when the clock was the device's own
//   "store"       the whole save as the match found it: [{"key", "kind" ("int"|"float"|"string"), "value"}];
//                 an int is a whole number in the range of int, a float a number in the range of float
//   "events"      the input, in frame order, one event per line, at most kMaxReplayEvents:
//                   [frame, "down" | "move" | "up", x, y]   the pointer (touch 0), in screen pixels,
//                                                           origin bottom left, |x| and |y| at most
//                                                           kMaxReplayPointer
//                   [frame, "fingerDown" | "fingerMove" | "fingerUp", finger, x, y]
//                                                           a further finger (id from 1) beside the
//                                                           pointer (the second finger of a pinch),
//                                                           the same bounds
//                   [frame, "backDown" | "backUp"]           the back key
//                   [frame, "pause" | "resume"]              the application paused (the window lost the
//                                                           focus) or resumed, before that frame ran
//                 frame counts from 0, the first frame of the start-up scene, up to kMaxReplayFrames; the
//                 events of a frame are that frame's input, applied in order (a release then a press, say)
//   "outcome"     how the recording ended: the keys of `roadguard simulate` but wallMs, then "stateHash",
//                 and "failure" for a match stopped by a broken invariant; "helth" and "helthDefault"
//                 in early recordings read as "health" and "healthDefault"; an object of plain values
//                 (numbers, strings, true or false) whose "frames" is at most kMaxReplayFrames
// A whole number is written as one (10, not 10.0). Lists and objects nest at most three deep (an event
// in "events" in the file). The file is at most kMaxReplayFileBytes long.
// A file out of these bounds is refused before a frame is played, so every replay that is read plays in
// bounded time and memory; the recorder refuses a match whose frame time or seconds are out of them.
//
// The recorder writes the header at the start and each event as it happens, the outcome last. A run
// that dies on the way leaves a file that stops inside "events"; it reads as cut short, with every
// event that was written, and no outcome.
inline constexpr int kReplayVersion = 1;

// The bounds. The game records at 60 frames a second, matches of minutes and a few events a second;
// each bound leaves room of several times that.
inline constexpr int kMaxReplaySeconds = 4 * 60 * 60;  // simulate stops at an hour unless told otherwise
inline constexpr int kMinReplayFrameRate = 10;
inline constexpr int kMaxReplayFrameRate = 240;
// The longest replay at the highest frame rate.
inline constexpr std::uint64_t kMaxReplayFrames = std::uint64_t{kMaxReplaySeconds} * kMaxReplayFrameRate;
inline constexpr std::size_t kMaxReplayEvents = 1'000'000;  // 70 a second through the longest replay
inline constexpr int kMaxReplayPointer = 1'000'000;         // screen pixels either way from the origin
inline constexpr int kMaxReplayFinger = 9;                  // ten fingers, the pointer's the first
inline constexpr std::uintmax_t kMaxReplayFileBytes = 64 * 1024 * 1024;  // a million events of 40 bytes and more

enum class ReplayEventKind { Down, Move, Up, BackDown, BackUp, Pause, Resume, FingerDown, FingerMove, FingerUp };

struct ReplayEvent {
    std::uint64_t frame = 0;
    ReplayEventKind kind = ReplayEventKind::Down;
    float x = 0, y = 0;  // pointer and finger events only
    int finger = 0;      // finger events only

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
    bool fromMenu = false;
    engine::AdsAnswer ads = engine::AdsAnswer::nofill;
    std::optional<engine::LocalDateTime> clock;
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

// Throws ReplayError when the header's map, seed, frame time or seconds are out of the bounds above.
void CheckReplayHeader(const Replay& replay);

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
