#pragma once

#include <functional>
#include <vector>

#include "platform/canvas_group.h"
#include "platform/component.h"
#include "platform/game_object.h"

namespace engine {

// A UI button: a tap on its object's ray collider runs its click callbacks while interactable
// and while no canvas group above it holds presses back.
class Button : public Behaviour<Button> {
public:
    bool interactable = true;
    std::vector<std::function<void()>> onClick;

    void AddListener(std::function<void()> callback) { onClick.push_back(std::move(callback)); }
    void OnMouseDown() override {
        if (!interactable || !CanvasGroup::AllowsInput(*gameObject())) return;
        // A copy: a callback may add listeners or destroy the button.
        const auto callbacks = onClick;
        for (const auto& cb : callbacks) cb();
    }
};

}  // namespace engine
