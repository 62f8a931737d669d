#include "bots/replay_bot.h"

namespace {

// Queues one recorded input event on the runner (the application's pause and resume are sent apart).
void Queue(engine::HeadlessRunner& run, const ReplayEvent& e) {
    const engine::Vector3 at{e.x, e.y, 0};
    switch (e.kind) {
        case ReplayEventKind::Down:
            run.PointerDown(at);
            break;
        case ReplayEventKind::Move:
            run.PointerMove(at);
            break;
        case ReplayEventKind::Up:
            run.PointerUp(at);
            break;
        case ReplayEventKind::BackDown:
            run.SetBackHeld(true);
            break;
        case ReplayEventKind::BackUp:
            run.SetBackHeld(false);
            break;
        case ReplayEventKind::FingerDown:
            run.FingerDown(e.finger, at);
            break;
        case ReplayEventKind::FingerMove:
            run.FingerMove(e.finger, at);
            break;
        case ReplayEventKind::FingerUp:
            run.FingerUp(e.finger, at);
            break;
        case ReplayEventKind::Pause:
        case ReplayEventKind::Resume:
            break;
    }
}

}  // namespace

void ReplayBot::BeforeFrame(engine::HeadlessRunner& run) {
    const std::uint64_t frame = run.engine().frameCount();
    bool queued = false;
    for (; next_ < events_.size() && events_[next_].frame <= frame; ++next_) {
        const ReplayEvent& e = events_[next_];
        if (e.kind == ReplayEventKind::Pause || e.kind == ReplayEventKind::Resume) {
            run.SendApplicationPause(e.kind == ReplayEventKind::Pause);
            continue;
        }
        // Joins this event to the one queued before it: Down, Move and Up on one frame call
        // SameFrame twice, before Move and before Up.
        if (queued) run.SameFrame();
        Queue(run, e);
        queued = true;
    }
}
