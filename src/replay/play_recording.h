#pragma once

#include <cstdint>
#include <filesystem>

#include "bots/match_session.h"
#include "bots/match_tally.h"
#include "platform/engine.h"
#include "replay/replay_recorder.h"

// The replay of the first match played in the window (`roadguard play --record FILE`): every frame
// from the start-up scene until that match is won or lost, its time is up, or the window closes
// first. The game goes on after it unrecorded.
class PlayRecording {
public:
    // options: the match about to be played (map, difficulty, seed, bot or "player", content,
    // frame time, and maxSeconds: game or real time after which the recording stops as a timeout).
    // Takes the store in use as the match finds it, so it must come before the map and difficulty
    // are stored. Throws std::runtime_error when the file cannot be written or the options cannot
    // be recorded.
    PlayRecording(const std::filesystem::path& file, const MatchOptions& options);

    // Each frame's input just before it runs, and the engine right after it.
    void BeforeFrame(std::uint64_t frame, const engine::InputState& input);
    void AfterFrame(const engine::Engine& engine);
    // frame: the frame that runs next.
    void OnApplicationPause(std::uint64_t frame, bool paused);
    // Ends a recording whose match is not decided yet (the window closed); nothing once finished.
    void Close(const engine::Engine& engine);

    bool finished() const { return finished_; }

private:
    void Finish(const engine::Engine& engine);

    MatchOptions options_;
    ReplayRecorder recorder_;
    MatchTally tally_;  // outlives the match scene: the recording outlives the engine's run
    int gcoinBefore_ = 0;
    bool finished_ = false;
};
