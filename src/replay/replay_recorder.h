#pragma once

#include <filesystem>
#include <fstream>

#include "bots/match_session.h"
#include "replay/replay_file.h"

// Writes a replay file as a match is played (format in replay_file.h): the header once the store is
// known, each frame's input as it happens (flushed at once, so a run that dies still leaves its
// input), the outcome at the end.
//
// Any frame loop can feed it, headless or windowed: call OnStart with the store as the match finds
// it, OnFrameInput with every frame's input before the frame runs, OnApplicationPause when the
// application is paused or resumed, and Finish with the result. A frame's input is written as the
// events that, applied in order, give the same pointer, further fingers and back key (a back key pressed and released
// within the frame is two events of that frame).
class ReplayRecorder final : public MatchObserver {
public:
    // `header` gives everything but the store and the events. Throws std::runtime_error when the file
    // cannot be written, ReplayError when the header is out of a replay's bounds.
    ReplayRecorder(const std::filesystem::path& file, Replay header);

    void OnStart(const std::vector<engine::PrefEntry>& store) override;
    void OnFrameInput(std::uint64_t frame, const engine::InputState& input) override;
    // frame: the frame that runs next.
    void OnApplicationPause(std::uint64_t frame, bool paused) override;
    void Finish(const MatchOptions& options, const MatchResult& result);

    std::size_t eventCount() const { return events_; }

private:
    void Write(const ReplayEvent& event);
    void WritePointer(std::uint64_t frame, const engine::InputState& input);
    void WriteBack(std::uint64_t frame, const engine::InputState& input);
    void WriteFingers(std::uint64_t frame, const engine::InputState& input);

    std::filesystem::path file_;
    std::ofstream out_;
    Replay header_;
    std::size_t events_ = 0;
    bool backHeld_ = false;
};
