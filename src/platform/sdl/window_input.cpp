/*
 * Gathers SDL events into the pointer, touch, key and wheel state that the engine reads.
 * BeginFrame clears what lasts one frame and moves waiting work on, Handle then takes the events
 * in, and Fill copies the result out. Press and Release go through Queue, so that at most one
 * button change shows per frame. A wheel turn is played as a two-finger pinch that lands, spreads
 * and lifts over successive frames.
 */
#include "platform/sdl/window_input.h"

#include <utility>

namespace engine::sdl {

namespace {

bool IsBackKey(SDL_Keycode key) { return key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK; }

}  // namespace

void WindowInput::BeginFrame() {
    down_ = false;
    up_ = false;
    // The flags are cleared first, so the one change taken from the queue is what this frame
    // reports.
    if (!pending_.empty()) {
        Transition(pending_.front());
        pending_.pop_front();
    }
    backPressed_ = false;
    typed_.clear();
    erased_ = 0;
    AdvanceWheelPinch();
    frameStart_ = position_;
    // A lifted finger stays in the map for the frame that reports it as Ended and is dropped at
    // the next start; the others count as resting until they move.
    for (auto it = fingers_.begin(); it != fingers_.end();) {
        if (fingersEnded_[it->first]) {
            fingersEnded_.erase(it->first);
            it = fingers_.erase(it);
            continue;
        }
        it->second.phase = TouchPhase::Stationary;
        it->second.deltaPosition = {};
        ++it;
    }
    if (fingers_.empty()) nextFingerId_ = 0;
}

void WindowInput::Press(const Vector3& at) {
    position_ = at;
    Queue(true);
}

void WindowInput::Release(const Vector3& at) {
    position_ = at;
    Queue(false);
}

void WindowInput::Queue(bool press) {
    // Compares with the state after the queued changes, so a second press without a release
    // between is ignored.
    const bool heldAfterQueue = pending_.empty() ? held_ : pending_.back();
    if (press == heldAfterQueue) return;
    // A press and a release arriving in one frame would otherwise set both flags: the press
    // applies now and the release waits for the next BeginFrame.
    if (down_ || up_)
        pending_.push_back(press);
    else
        Transition(press);
}

void WindowInput::Transition(bool press) {
    held_ = press;
    (press ? down_ : up_) = true;
}

void WindowInput::Move(const Vector3& at) { position_ = at; }

void WindowInput::Wheel(float notches) {
    if (pinch_ != PinchStage::None) {
        // Notches turned during a running pinch add up here and make the next pinch.
        wheelLater_ += notches;
        return;
    }
    pinch_ = PinchStage::Landing;
    pinchCentre_ = position_;
    pinchSpread_ = notches * kPinchPerNotch;
}

void WindowInput::AdvanceWheelPinch() {
    switch (pinch_) {
        case PinchStage::Landing:
            pinch_ = PinchStage::Spreading;
            break;
        case PinchStage::Spreading:
            pinch_ = PinchStage::Lifting;
            break;
        case PinchStage::Lifting:
        case PinchStage::None:
            pinch_ = PinchStage::None;
            // The stage has to be None by now, or Wheel would put the notches back into
            // wheelLater_.
            if (wheelLater_ != 0) Wheel(std::exchange(wheelLater_, 0.0f));
            break;
    }
}

void WindowInput::AddWheelPinch(InputState& input) const {
    // Fill adds the fingers and the pointer first, so real touches win and the pinch is left out
    // of that frame.
    if (pinch_ == PinchStage::None || !input.touches.empty()) return;
    // If the gap were 100 and the spread 20, the fingers would land 50 from the centre on each
    // side, then stand at 60 with deltas of -10 and 10. A negative spread draws them together.
    const float half = (kPinchGap + (pinch_ == PinchStage::Landing ? 0 : pinchSpread_)) / 2;
    const Vector3 delta{pinch_ == PinchStage::Spreading ? pinchSpread_ / 2 : 0, 0, 0};
    const TouchPhase phase = pinch_ == PinchStage::Landing     ? TouchPhase::Began
                             : pinch_ == PinchStage::Spreading ? TouchPhase::Moved
                                                               : TouchPhase::Ended;
    input.touches.push_back({1, pinchCentre_ - Vector3{half, 0, 0}, delta * -1, phase});
    input.touches.push_back({2, pinchCentre_ + Vector3{half, 0, 0}, delta, phase});
}

void WindowInput::Handle(const SDL_Event& event, const Letterbox& box, float windowScale, bool typing) {
    // Mouse positions are scaled by windowScale before the letterbox mapping; SDL gives finger
    // positions as fractions of the window, so those are multiplied by the output size instead.
    auto logical = [&](float x, float y) { return box.ToLogical(x * windowScale, y * windowScale); };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                Press(logical(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                Release(logical(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            break;
        case SDL_MOUSEMOTION:
            Move(logical(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            break;
        case SDL_MOUSEWHEEL:
            Wheel(event.wheel.preciseY);
            break;
        case SDL_TEXTINPUT:
            if (typing) typed_ += event.text.text;
            break;
        case SDL_KEYDOWN:
            // Checked before the back keys, as Backspace is one of them; while typing, key repeats
            // erase too.
            if (typing && event.key.keysym.sym == SDLK_BACKSPACE) {
                ++erased_;
                break;
            }
            if (IsBackKey(event.key.keysym.sym) && !event.key.repeat) {
                backPressed_ = !backHeld_;
                backHeld_ = true;
            }
            break;
        case SDL_KEYUP:
            if (IsBackKey(event.key.keysym.sym)) backHeld_ = false;
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const Vector3 at = box.ToLogical(event.tfinger.x * static_cast<float>(box.outputWidth),
                                             event.tfinger.y * static_cast<float>(box.outputHeight));
            auto [it, fresh] = fingers_.try_emplace(event.tfinger.fingerId);
            Touch& t = it->second;
            if (fresh) {
                t.fingerId = nextFingerId_++;
                t.position = at;
                t.phase = TouchPhase::Began;
            }
            // Several motions in one frame add up; a fresh finger adds zero, its position having
            // just been set.
            t.deltaPosition += at - t.position;
            t.position = at;
            if (event.type == SDL_FINGERUP) {
                t.phase = TouchPhase::Ended;
                fingersEnded_[event.tfinger.fingerId] = true;
            } else if (!fresh && t.phase != TouchPhase::Began) {
                t.phase = TouchPhase::Moved;
            }
            break;
        }
        default:
            break;
    }
}

void WindowInput::Fill(InputState& input) const {
    input.pointerDown = down_;
    input.pointerUp = up_;
    input.pointerHeld = held_;
    input.pointerPosition = position_;
    input.pointerDelta = position_ - frameStart_;
    input.backHeld = backHeld_;
    input.backPressed = backPressed_;
    input.typedText = typed_;
    input.erasedCharacters = erased_;
    input.touches.clear();
    // A finger drives the pointer through SDL's mouse emulation too; the finger list speaks for it then.
    if ((held_ || input.pointerUp) && fingers_.empty()) {
        // Queue keeps down_ and up_ from being set in the same frame, so testing one before the
        // other hides neither.
        const TouchPhase phase = down_                                 ? TouchPhase::Began
                                 : input.pointerUp                     ? TouchPhase::Ended
                                 : input.pointerDelta == Vector3{}     ? TouchPhase::Stationary
                                                                       : TouchPhase::Moved;
        input.touches.push_back({0, position_, input.pointerDelta, phase});
    }
    for (const auto& [id, touch] : fingers_) input.touches.push_back(touch);
    AddWheelPinch(input);
}

}  // namespace engine::sdl
