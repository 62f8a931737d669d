#pragma once

#include <string>
#include <vector>

#include "platform/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector3 position;  // screen pixels, origin bottom left
    Vector3 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// Input of the current frame, filled by the backend (window or script) before the frame runs.
// The desktop mouse is touch 0. Delivered at time scale 0 too.
struct InputState {
    bool pointerDown = false;  // pressed this frame
    bool pointerHeld = false;
    bool pointerUp = false;  // released this frame
    Vector3 pointerPosition;
    Vector3 pointerDelta;
    std::vector<Touch> touches;
    bool backHeld = false;
    bool backPressed = false;  // went down this frame
    // Typed into the focused text field this frame: UTF-8 text, then characters erased.
    std::string typedText;
    int erasedCharacters = 0;
};

// Read side for the game.
class Input {
public:
    static bool GetMouseButtonDown();
    static bool GetMouseButton();
    static bool GetMouseButtonUp();
    static Vector3 mousePosition();
    static Vector3 mouseDelta();
    static int touchCount();
    static Touch GetTouch(int index);
    static bool GetBackKey();
    static bool GetBackKeyDown();
};

}  // namespace engine
