/*
 * Waits 0.2 s after start, then reparents the listed buttons to this object and puts them at world
 * z -20.
 */
#include "gameplay_ui/fix_pos_button.h"

void FixPosButton::Start() { Invoke(&FixPosButton::FixButtons, 0.2f); }

void FixPosButton::RemapRefs(const engine::ObjectMap& map) {
    for (auto& b : button) map.Remap(b);
}

void FixPosButton::FixButtons() {
    for (auto& b : button) {
        if (!b) continue;
        b->SetParent(gameObject());
        const engine::Vector3 world = b->position();
        b->SetPosition({world.x, world.y, -20});
    }
}
