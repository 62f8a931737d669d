#pragma once

#include <SDL.h>

#include <map>

#include "platform/input.h"
#include "platform/sdl/camera_view.h"

namespace engine::sdl {

// Turns window events into the engine's input for one frame at a time: the left mouse button (and
// a finger, through SDL's touch-to-mouse emulation) is touch 0 and the primary pointer; fingers are
// the touches; a turn of the mouse wheel is a one-frame pinch about the pointer; Escape, Backspace
// and the phone's back key are the back key. Positions are logical screen pixels, origin bottom left.
class WindowInput {
public:
    // Pixels the pinch's fingers move apart per wheel notch.
    static constexpr float kPinchPerNotch = 24;

    // Forgets this frame's presses and releases; a release that came in the same frame as its press
    // is delivered now, so every press is seen held for at least one frame.
    void BeginFrame();
    // windowScale: output pixels per window coordinate (above 1 on high-density screens).
    void Handle(const SDL_Event& event, const Letterbox& box, float windowScale);
    void Fill(InputState& input) const;

private:
    void Press(const Vector3& at);
    void Release(const Vector3& at);
    void Move(const Vector3& at);

    bool held_ = false, down_ = false, up_ = false, pendingUp_ = false;
    Vector3 position_, frameStart_;
    bool backHeld_ = false, backPressed_ = false;
    float wheel_ = 0;
    std::map<SDL_FingerID, Touch> fingers_;
    std::map<SDL_FingerID, bool> fingersEnded_;
    int nextFingerId_ = 0;
};

}  // namespace engine::sdl
