/*
 * A fifth of a second after start, moves the listed buttons under this object and sets their world
 * z to -20.
 */
#include "gameplay_ui/buttons_in_front.h"

void ButtonsInFront::Start() { Invoke(&ButtonsInFront::FixButtons, 0.2f); }

void ButtonsInFront::RemapRefs(const engine::ObjectMap& map) {
    for (auto& b : button) map.Remap(b);
}

void ButtonsInFront::FixButtons() {
    for (auto& b : button) {
        if (!b) continue;
        b->SetParent(gameObject());
        const engine::Vector3 world = b->position();
        b->SetPosition({world.x, world.y, -20});
    }
}
