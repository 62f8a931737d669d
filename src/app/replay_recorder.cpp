/*
 * Streams a match to disk as replay text: OnStart writes the header, OnFrameInput turns a frame's
 * input into events through Write, and Finish adds the outcome. OnStart has to come first, because
 * its text opens the file and the events follow it.
 */
#include "app/replay_recorder.h"

#include <stdexcept>

ReplayRecorder::ReplayRecorder(const std::filesystem::path& file, Replay header)
    : file_(file), out_(file, std::ios::binary | std::ios::trunc), header_(std::move(header)) {
    if (!out_) throw std::runtime_error("cannot write the replay " + file.string());
}

void ReplayRecorder::OnStart(const std::vector<engine::PrefEntry>& store) {
    header_.store = store;
    out_ << ReplayHeaderText(header_) << std::flush;
}

void ReplayRecorder::OnFrameInput(std::uint64_t frame, const engine::InputState& input) {
    const engine::Vector3 p = input.pointerPosition;
    if (input.pointerDown) Write({frame, ReplayEventKind::Down, p.x, p.y});
    if (input.pointerUp) Write({frame, ReplayEventKind::Up, p.x, p.y});
    // A move is kept only in a frame without a press or release, since those events already carry
    // the position.
    if (!input.pointerDown && !input.pointerUp && input.pointerDelta != engine::Vector3{})
        Write({frame, ReplayEventKind::Move, p.x, p.y});
    if (input.backPressed) Write({frame, ReplayEventKind::BackDown});
    // The release is found by comparing with the previous frame's backHeld_, so frames must arrive
    // in order.
    if (backHeld_ && !input.backHeld) Write({frame, ReplayEventKind::BackUp});
    backHeld_ = input.backHeld;
}

void ReplayRecorder::Write(const ReplayEvent& event) {
    // The separator goes before every event but the first, so no comma is left dangling before the
    // end text.
    out_ << (events_ == 0 ? "" : ",\n") << ReplayEventText(event) << std::flush;
    ++events_;
}

void ReplayRecorder::Finish(const MatchOptions& options, const MatchResult& result) {
    out_ << ReplayEndText(MatchOutcome(options, result)) << std::flush;
    if (!out_) throw std::runtime_error("cannot write the replay " + file_.string());
}
