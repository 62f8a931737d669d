#pragma once

#include <filesystem>
#include <fstream>

#include "app/match_session.h"
#include "app/replay_file.h"

// Writes a replay file as a match is played (format in replay_file.h): the header once the store is
// known, each frame's input as it happens (flushed at once, so a run that dies still leaves its
// input), the outcome at the end.
//
// Any frame loop can feed it, headless or windowed: call OnStart with the store as the match finds
// it, OnFrameInput with every frame's input before the frame runs, and Finish with the result. The
// input is kept as the headless runner's events (one per frame); a frame of a windowed run that holds
// more than one (a press and a release together) is written as several events of that frame, which a
// replay spreads over the frames that follow, so replays of windowed runs should use a fixed frame time.
class ReplayRecorder final : public MatchObserver {
public:
    // `header` gives everything but the store and the events. Throws std::runtime_error when the file
    // cannot be written.
    ReplayRecorder(const std::filesystem::path& file, Replay header);

    void OnStart(const std::vector<engine::PrefEntry>& store) override;
    void OnFrameInput(std::uint64_t frame, const engine::InputState& input) override;
    void Finish(const MatchOptions& options, const MatchResult& result);

    std::size_t eventCount() const { return events_; }

private:
    void Write(const ReplayEvent& event);

    std::filesystem::path file_;
    std::ofstream out_;
    Replay header_;
    std::size_t events_ = 0;
    bool backHeld_ = false;
};
