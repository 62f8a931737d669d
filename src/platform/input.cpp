/*
 * Answers input queries from the state of whichever engine is current at the call, keeping no copy
 * between calls.
 */
#include "platform/input.h"

#include "platform/engine.h"

namespace engine {

namespace {
const InputState& State() { return Engine::Get().input(); }
}  // namespace

bool Input::GetMouseButtonDown() { return State().pointerDown; }
bool Input::GetMouseButton() { return State().pointerHeld; }
bool Input::GetMouseButtonUp() { return State().pointerUp; }
Vector3 Input::mousePosition() { return State().pointerPosition; }
Vector3 Input::mouseDelta() { return State().pointerDelta; }
int Input::touchCount() { return static_cast<int>(State().touches.size()); }
Touch Input::GetTouch(int index) {
    const auto& t = State().touches;
    // An index out of range gives a default Touch, whose phase is Began, so check touchCount()
    // first.
    return index >= 0 && index < static_cast<int>(t.size()) ? t[static_cast<std::size_t>(index)] : Touch{};
}
bool Input::GetBackKey() { return State().backHeld; }
bool Input::GetBackKeyDown() { return State().backPressed; }

}  // namespace engine
