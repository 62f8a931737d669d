/*
 * Start schedules one move, 0.1 s later, to the parent's position minus posShadow; without both
 * objects nothing moves.
 */
#include "guns/placed_shadow.h"

#include "platform/game_object.h"

void PlacedShadow::RemapRefs(const engine::ObjectMap& map) {
    map.Remap(parent);
    map.Remap(shadow);
}

void PlacedShadow::Start() { Invoke(&PlacedShadow::PlaceShadow, 0.1f); }

void PlacedShadow::PlaceShadow() {
    if (parent && shadow) shadow->SetPosition(parent->position() - posShadow);
}
