#pragma once

namespace engine {

class GameObject;

// The control a press last went to, as a canvas's event system keeps it: a press on an
// interactable button of an overlay canvas selects that button's object, any other press clears
// the selection. Read at any point of a frame, it already counts that frame's press.
class UiSelection {
public:
    static GameObject* current();
};

}  // namespace engine
