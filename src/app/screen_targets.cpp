/*
 * Finds the screen point of a world object through the first camera whose view holds it, and taps
 * HUD buttons at that point.
 */
#include "app/screen_targets.h"

#include <cmath>

#include "platform/camera.h"
#include "platform/engine.h"

std::optional<engine::Vector3> ScreenPointOf(const engine::GameObject& object) {
    const engine::Vector3 p = object.position();
    for (engine::Camera* camera : engine::Camera::all()) {
        const engine::Vector3 centre = camera->gameObject()->position();
        // This is half the view's height: a size of 5 with an aspect of 1.5 reaches 5 units up and
        // 7.5 sideways, edges included.
        const float halfHeight = camera->orthographicSize;
        if (std::abs(p.y - centre.y) > halfHeight || std::abs(p.x - centre.x) > halfHeight * camera->aspect()) continue;
        const engine::Vector3 screen = camera->WorldToScreenPoint(p);
        return engine::Vector3{screen.x, screen.y, 0};
    }
    return std::nullopt;
}

bool TapHudButton(engine::HeadlessRunner& run, const engine::Button& button) {
    const auto at = ScreenPointOf(*button.gameObject());
    if (!at) return false;
    run.Tap(*at);
    return true;
}
