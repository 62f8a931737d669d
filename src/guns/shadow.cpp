/*
 * Update subtracts posShadow from the parent's position, and does nothing without both objects.
 */
#include "guns/shadow.h"

#include "platform/game_object.h"

void Shadow::RemapRefs(const engine::ObjectMap& map) {
    map.Remap(parent);
    map.Remap(shadow);
}

void Shadow::Update() {
    if (parent && shadow) shadow->SetPosition(parent->position() - posShadow);
}
