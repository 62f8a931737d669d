#pragma once

#include <SDL.h>

#include <deque>
#include <map>
#include <string>

#include "platform/input.h"
#include "platform/sdl/camera_view.h"

namespace engine::sdl {

// Turns window events into the engine's input for one frame at a time: the left mouse button (and
// a finger, through SDL's touch-to-mouse emulation) is touch 0 and the primary pointer; fingers are
// the touches; a turn of the mouse wheel is a pinch about the pointer (two fingers land, move
// apart or together, and lift, over three frames); Escape, Backspace and the phone's back key are
// the back key. Positions are logical screen pixels, origin bottom left.
class WindowInput {
public:
    // Pixels the pinch's fingers move apart per wheel notch, and how far apart they land.
    static constexpr float kPinchPerNotch = 24;
    static constexpr float kPinchGap = 80;

    // Forgets this frame's press or release and delivers the next one that waits: a frame has at
    // most one of them, so every press is seen held for a frame and every release is seen before
    // the next press (a quick click spreads over the frames that follow).
    void BeginFrame();
    // windowScale: output pixels per window coordinate (above 1 on high-density screens).
    // typing: a text field has the keyboard, so text is typed and Backspace erases instead of going back.
    void Handle(const SDL_Event& event, const Letterbox& box, float windowScale, bool typing = false);
    void Fill(InputState& input) const;

private:
    void Press(const Vector3& at);
    void Release(const Vector3& at);
    void Move(const Vector3& at);
    // A press (true) or release for this frame, or for a later one when this frame has one already.
    void Queue(bool press);
    void Transition(bool press);
    void Wheel(float notches);
    void AdvanceWheelPinch();
    void AddWheelPinch(InputState& input) const;

    bool held_ = false, down_ = false, up_ = false;
    std::deque<bool> pending_;  // presses (true) and releases still to deliver, one a frame
    Vector3 position_, frameStart_;
    bool backHeld_ = false, backPressed_ = false;
    std::string typed_;
    int erased_ = 0;
    // The wheel's pinch: the frame it is in, where it is centred, how far it spreads, and the turns
    // that came during it, for the next one.
    enum class PinchStage { None, Landing, Spreading, Lifting };
    PinchStage pinch_ = PinchStage::None;
    Vector3 pinchCentre_;
    float pinchSpread_ = 0, wheelLater_ = 0;
    std::map<SDL_FingerID, Touch> fingers_;
    std::map<SDL_FingerID, bool> fingersEnded_;
    int nextFingerId_ = 0;
};

}  // namespace engine::sdl
