/*
 * Feeds recorded input back into a headless runner, turning the events due by the current frame
 * into pointer and back-button calls.
 */
#include "app/replay_bot.h"

void ReplayBot::BeforeFrame(engine::HeadlessRunner& run) {
    const std::uint64_t frame = run.engine().frameCount();
    // next_ remembers the position between frames, so each event is sent once. The events must be
    // sorted by frame, since the loop stops at the first later one.
    for (; next_ < events_.size() && events_[next_].frame <= frame; ++next_) {
        const ReplayEvent& e = events_[next_];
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
        }
    }
}
