/*
 * Feeds scripted events to an engine that has no window and steps it frame by frame. The pointer,
 * finger, key and text calls append to script_, and nothing in it reaches the engine until
 * RunFrame, which fills the input, shows it to the observer and then steps the engine. A frame
 * takes one event, or a run of events chained by SameFrame; with the script empty it still runs,
 * with held keys and touches carried over. Finger 0 travels as the pointer and other ids through
 * fingers_, and both end in the touch list.
 */
#include "platform/headless/headless_runner.h"

#include <cmath>

namespace engine {

HeadlessRunner::HeadlessRunner(EngineConfig config, double frameTime)
    : engine_(std::make_unique<Engine>(config)), frameTime_(frameTime) {}

void HeadlessRunner::Apply(const Event& e, InputState& in) {
    switch (e.kind) {
        case Kind::Down:
            in.pointerDown = true;
            held_ = true;
            break;
        case Kind::Move:
            break;
        case Kind::Up:
            in.pointerUp = true;
            held_ = false;
            break;
        case Kind::BackDown:
            // A second BackDown while the key is held is no new press. The or keeps a press seen
            // earlier in the same frame.
            in.backPressed = in.backPressed || !backHeld_;
            backHeld_ = true;
            break;
        case Kind::BackUp:
            backHeld_ = false;
            break;
        case Kind::FingerDown:
        case Kind::FingerMove:
        case Kind::FingerUp:
            ApplyFinger(e);
            return;
        case Kind::Text:
            in.typedText += e.text;
            break;
        case Kind::Erase:
            in.erasedCharacters += e.erase;
            break;
    }
    if (e.kind == Kind::Down || e.kind == Kind::Move || e.kind == Kind::Up) position_ = e.position;
}

void HeadlessRunner::ApplyFinger(const Event& e) {
    Finger& f = fingers_[e.finger];
    if (e.kind == Kind::FingerDown) {
        f.down = f.held = true;
        f.frameStart = e.position;
    }
    if (e.kind == Kind::FingerUp) {
        f.up = true;
        f.held = false;
    }
    f.position = e.position;
}

void HeadlessRunner::AddFingerTouches(InputState& in) {
    for (auto& [id, f] : fingers_) {
        // A move for a finger that was not pressed makes an entry that is neither held nor up, so
        // it gives no touch.
        if (!f.held && !f.up) continue;
        const Vector3 delta = f.position - f.frameStart;
        const TouchPhase phase = f.down ? TouchPhase::Began
                                 : f.up ? TouchPhase::Ended
                                 : (delta == Vector3{}) ? TouchPhase::Stationary
                                                        : TouchPhase::Moved;
        in.touches.push_back({id, f.position, delta, phase});
    }
}

void HeadlessRunner::PrepareInput() {
    InputState& in = engine_->input();
    in.pointerDown = in.pointerUp = in.backPressed = false;
    in.typedText.clear();
    in.erasedCharacters = 0;
    // A released finger stays for the frame of its release, so that its last touch is reported,
    // and goes at the start of the next.
    std::erase_if(fingers_, [](const auto& entry) { return entry.second.up; });
    for (auto& [id, f] : fingers_) {
        f.down = false;
        f.frameStart = f.position;
    }
    const Vector3 frameStart = position_;
    // PointerDown, SameFrame, PointerUp sets pointerDown and pointerUp in one frame with
    // pointerHeld false; without SameFrame the release waits for the next frame.
    for (bool more = !script_.empty(); more;) {
        const Event e = script_.front();
        script_.pop_front();
        Apply(e, in);
        more = e.withNext && !script_.empty();
    }
    // Measured from where the last frame left the pointer, so a press elsewhere counts as a jump.
    // A finger's delta starts at its press instead.
    in.pointerDelta = position_ - frameStart;
    in.pointerHeld = held_;
    in.pointerPosition = position_;
    in.backHeld = backHeld_;
    in.touches.clear();
    // On the frame of release held_ is already false, so pointerUp is what keeps the closing touch
    // in the list.
    if (held_ || in.pointerUp) {
        TouchPhase phase = in.pointerDown ? TouchPhase::Began
                           : in.pointerUp ? TouchPhase::Ended
                           : (in.pointerDelta == Vector3{}) ? TouchPhase::Stationary
                                                            : TouchPhase::Moved;
        in.touches.push_back({0, position_, in.pointerDelta, phase});
    }
    AddFingerTouches(in);
}

void HeadlessRunner::RunFrame() {
    PrepareInput();
    if (inputObserver_) inputObserver_(engine_->frameCount(), engine_->input());
    engine_->Step(frameTime_);
}

void HeadlessRunner::RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame();
}

bool HeadlessRunner::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    // At least one frame runs even if the condition holds already; with maxFrames at 0 the
    // condition is not checked.
    for (int i = 0; i < maxFrames; ++i) {
        RunFrame();
        if (condition()) return true;
    }
    return false;
}

void HeadlessRunner::AdvanceSeconds(double seconds) {
    // The small slack keeps rounding from adding a frame: a quotient of 60.0000000001 gives 60
    // frames, not 61, while 1.2 still gives 2.
    RunFrames(static_cast<int>(std::ceil(seconds / frameTime_ - 1e-9)));
}

void HeadlessRunner::PointerDown(const Vector3& screen) { script_.push_back({Kind::Down, screen}); }
void HeadlessRunner::PointerMove(const Vector3& screen) { script_.push_back({Kind::Move, screen}); }
void HeadlessRunner::PointerUp(const Vector3& screen) { script_.push_back({Kind::Up, screen}); }

void HeadlessRunner::FingerDown(int finger, const Vector3& screen) {
    if (finger == 0) return PointerDown(screen);
    script_.push_back({Kind::FingerDown, screen, false, finger});
}

void HeadlessRunner::FingerMove(int finger, const Vector3& screen) {
    if (finger == 0) return PointerMove(screen);
    script_.push_back({Kind::FingerMove, screen, false, finger});
}

void HeadlessRunner::FingerUp(int finger, const Vector3& screen) {
    if (finger == 0) return PointerUp(screen);
    script_.push_back({Kind::FingerUp, screen, false, finger});
}

void HeadlessRunner::TypeText(const std::string& text) { script_.push_back({Kind::Text, {}, false, 0, text, 0}); }

void HeadlessRunner::EraseCharacters(int count) { script_.push_back({Kind::Erase, {}, false, 0, {}, count}); }

void HeadlessRunner::Tap(const Vector3& screen) {
    PointerDown(screen);
    PointerUp(screen);
}

void HeadlessRunner::PressBack() {
    script_.push_back({Kind::BackDown, {}});
    script_.push_back({Kind::BackUp, {}});
}

void HeadlessRunner::SameFrame() {
    // With nothing queued there is no event to mark, and the call does nothing.
    if (!script_.empty()) script_.back().withNext = true;
}

void HeadlessRunner::SendApplicationPause(bool paused) {
    engine_->SendApplicationFocus(!paused);
    engine_->SendApplicationPause(paused);
    if (pauseObserver_) pauseObserver_(engine_->frameCount(), paused);
}

void HeadlessRunner::SetBackHeld(bool held) { script_.push_back({held ? Kind::BackDown : Kind::BackUp, {}}); }

}  // namespace engine
