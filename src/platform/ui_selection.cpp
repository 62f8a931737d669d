/*
 * Answers which button object was last pressed, working it out on demand: the first read in a
 * frame with a press casts a ray and stores the result, and later reads that frame reuse it.
 */
#include "platform/ui_selection.h"

#include <cstdint>

#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/canvas_group.h"
#include "platform/engine.h"
#include "platform/object_ref.h"
#include "platform/ray_world.h"
#include "platform/ui_button.h"

namespace engine {

namespace {

struct Selection {
    Ref<GameObject> object;
    std::uint64_t frame = 0;
    const Engine* engine = nullptr;
};

Selection g_selection;

GameObject* ButtonUnder(const Vector3& screen) {
    const auto cameras = Camera::all();
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        const GameObject* eye = (*it)->gameObject();
        if (!eye->parent() || !eye->parent()->GetComponent<Canvas>()) continue;
        const auto hit = Raycast(**it, screen);
        if (!hit) continue;
        const auto* button = hit->object->GetComponent<Button>();
        // The first canvas camera to hit anything decides, so an object without a usable button
        // blocks those behind it.
        return button && button->interactable && CanvasGroup::AllowsInput(*hit->object) ? hit->object : nullptr;
    }
    return nullptr;
}

}  // namespace

GameObject* UiSelection::current() {
    Engine& e = Engine::Get();
    // The static selection can outlive an engine, and another engine's frame numbers would not
    // compare.
    if (g_selection.engine != &e) g_selection = {nullptr, 0, &e};
    if (e.input().pointerDown && g_selection.frame != e.frameCount()) {
        g_selection.object = ButtonUnder(e.input().pointerPosition);
        g_selection.frame = e.frameCount();
    }
    return g_selection.object.get();
}

}  // namespace engine
