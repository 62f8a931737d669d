/*
 * Both queries walk from the object up through its parents, skipping disabled groups: two nested
 * alphas of 0.5 give 0.25, while a single refusing group blocks input whatever the others say.
 */
#include "platform/canvas_group.h"

#include "platform/game_object.h"

namespace engine {

float CanvasGroup::AlphaOf(const GameObject& object) {
    float alpha = 1;
    for (const GameObject* o = &object; o; o = o->parent())
        if (const auto* group = o->GetComponent<CanvasGroup>(); group && group->enabled) alpha *= group->alpha;
    return alpha;
}

bool CanvasGroup::AllowsInput(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (const auto* group = o->GetComponent<CanvasGroup>();
            group && group->enabled && (!group->interactable || !group->blocksRaycasts))
            return false;
    return true;
}

}  // namespace engine
