#include "bots/screen_targets.h"

#include <cmath>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/ray_world.h"

std::optional<engine::Vector3> ScreenPointOf(const engine::GameObject& object) {
    const engine::Vector3 p = object.position();
    // Top camera first: what is drawn on top is what a tap reaches.
    const auto cameras = engine::Camera::all();
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        engine::Camera* camera = *it;
        if (camera->pixelRect().width <= 0 || camera->pixelRect().height <= 0) continue;
        const engine::Vector3 centre = camera->gameObject()->position();
        const float halfHeight = camera->orthographicSize;
        // With orthographicSize 5 and aspect 1.5, the position may lie up to 5 units above or
        // below the centre and 7.5 to either side.
        if (std::abs(p.y - centre.y) > halfHeight || std::abs(p.x - centre.x) > halfHeight * camera->aspect()) continue;
        const engine::Vector3 screen = camera->WorldToScreenPoint(p);
        return engine::Vector3{screen.x, screen.y, 0};
    }
    return std::nullopt;
}

engine::GameObject* TapTarget(const engine::Vector3& screenPixels) {
    engine::RayWorld& rays = engine::Engine::Get().rays();
    const std::vector<engine::Camera*> cameras = rays.Cameras();
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it)
        if (const auto hit = rays.Raycast(**it, screenPixels)) return hit->object;
    return nullptr;
}

bool TapHudButton(engine::HeadlessRunner& run, const engine::Button& button) {
    const auto at = ScreenPointOf(*button.gameObject());
    if (!at) return false;
    run.Tap(*at);
    return true;
}

std::optional<engine::Vector3> BareGroundPoint() {
    const auto cameras = engine::Camera::all();
    // The widest camera's rectangle is the screen; some cameras draw nothing and have none.
    engine::Rect screen;
    for (const engine::Camera* camera : cameras) {
        const engine::Rect r = camera->pixelRect();
        if (r.width * r.height > screen.width * screen.height) screen = r;
    }
    if (screen.width <= 0 || screen.height <= 0) return std::nullopt;
    constexpr int kSteps = 12;
    for (int row = 3; row < kSteps - 2; ++row) {
        for (int column = 1; column < kSteps; ++column) {
            const engine::Vector3 at{screen.x + screen.width * static_cast<float>(column) / kSteps,
                                    screen.y + screen.height * static_cast<float>(row) / kSteps, 0};
            if (!TapTarget(at)) return at;
        }
    }
    return std::nullopt;
}
