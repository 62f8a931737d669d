/*
 * Turns the input state of each frame into replay events and appends them to the file while the
 * match runs. The constructor opens the file, OnStart completes and writes the header, the frame
 * and pause calls add events, and Finish closes the JSON; the pieces form a valid file only in
 * that order. The event count and the state of the back key carry over between frames.
 */
#include "replay/replay_recorder.h"

#include <stdexcept>

ReplayRecorder::ReplayRecorder(const std::filesystem::path& file, Replay header)
    : file_(file), header_(std::move(header)) {
    try {
        // Checked before the file is opened, because opening truncates it: a refused header leaves
        // an existing file as it was.
        CheckReplayHeader(header_);
    } catch (const ReplayError& e) {
        throw ReplayError("cannot record the replay " + file.string() + ": " + e.what());
    }
    out_.open(file, std::ios::binary | std::ios::trunc);
    if (!out_) throw std::runtime_error("cannot write the replay " + file.string());
}

void ReplayRecorder::OnStart(const std::vector<engine::PrefEntry>& store) {
    header_.store = store;
    out_ << ReplayHeaderText(header_) << std::flush;
}

void ReplayRecorder::OnFrameInput(std::uint64_t frame, const engine::InputState& input) {
    WritePointer(frame, input);
    WriteFingers(frame, input);
    WriteBack(frame, input);
}

void ReplayRecorder::WriteFingers(std::uint64_t frame, const engine::InputState& input) {
    for (const engine::Touch& t : input.touches) {
        // Ids below 1 belong to the pointer, which WritePointer covers.
        if (t.fingerId < 1) continue;
        ReplayEvent e{frame, ReplayEventKind::FingerMove, t.position.x, t.position.y, t.fingerId};
        switch (t.phase) {
            case engine::TouchPhase::Began:
                e.kind = ReplayEventKind::FingerDown;
                break;
            case engine::TouchPhase::Moved:
                break;
            case engine::TouchPhase::Stationary:
                continue;
            case engine::TouchPhase::Ended:
            case engine::TouchPhase::Canceled:
                e.kind = ReplayEventKind::FingerUp;
                break;
        }
        Write(e);
    }
}

void ReplayRecorder::WritePointer(std::uint64_t frame, const engine::InputState& input) {
    const engine::Vector3 p = input.pointerPosition;
    const ReplayEvent down{frame, ReplayEventKind::Down, p.x, p.y}, up{frame, ReplayEventKind::Up, p.x, p.y};
    // Both in one frame: the pointer is held after it when the release came first.
    if (input.pointerDown && input.pointerUp && input.pointerHeld) Write(up);
    if (input.pointerDown) Write(down);
    // A tap within one frame is written as down, then up. If the pointer ends up held, the release
    // was already written ahead of the press, and this test keeps it from appearing twice.
    if (input.pointerUp && !(input.pointerDown && input.pointerHeld)) Write(up);
    // A press or release carries the position itself, so a move is written only without them.
    if (!input.pointerDown && !input.pointerUp && input.pointerDelta != engine::Vector3{})
        Write({frame, ReplayEventKind::Move, p.x, p.y});
}

void ReplayRecorder::WriteBack(std::uint64_t frame, const engine::InputState& input) {
    // A press while the key was held means it was released and pressed again within the frame.
    if (backHeld_ && (input.backPressed || !input.backHeld)) Write({frame, ReplayEventKind::BackUp});
    if (input.backPressed) Write({frame, ReplayEventKind::BackDown});
    if (input.backPressed && !input.backHeld) Write({frame, ReplayEventKind::BackUp});
    backHeld_ = input.backHeld;
}

void ReplayRecorder::OnApplicationPause(std::uint64_t frame, bool paused) {
    Write({frame, paused ? ReplayEventKind::Pause : ReplayEventKind::Resume});
}

void ReplayRecorder::Write(const ReplayEvent& event) {
    // The separator goes before an event, so a file that stops after a whole one has no trailing
    // comma.
    out_ << (events_ == 0 ? "" : ",\n") << ReplayEventText(event) << std::flush;
    ++events_;
}

void ReplayRecorder::Finish(const MatchOptions& options, const MatchResult& result) {
    out_ << ReplayEndText(MatchOutcome(options, result)) << std::flush;
    // Stream errors persist, so this one test also catches earlier writes that failed.
    if (!out_) throw std::runtime_error("cannot write the replay " + file_.string());
}
