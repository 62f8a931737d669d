/*
 * Places the shadow once, 0.1 s after Start, at the parent's position minus posShadow, if both
 * exist.
 */
#include "guns/shadow_fly.h"

#include "platform/game_object.h"

void ShadowFly::RemapRefs(const engine::ObjectMap& map) {
    map.Remap(parent);
    map.Remap(shadow);
}

void ShadowFly::Start() { Invoke(&ShadowFly::PlaceShadow, 0.1f); }

void ShadowFly::PlaceShadow() {
    if (parent && shadow) shadow->SetPosition(parent->position() - posShadow);
}
