#pragma once

#include "platform/component.h"

namespace engine {

class GameObject;

// Settings for a control and everything under it: its alpha multiplies theirs when drawn, and
// with blocksRaycasts or interactable off no button under it answers a press.
class CanvasGroup : public Behaviour<CanvasGroup> {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // The product of the alphas of the groups on the object and its ancestors.
    static float AlphaOf(const GameObject& object);
    // Whether every group on the object and its ancestors lets presses through to it.
    static bool AllowsInput(const GameObject& object);
};

}  // namespace engine
