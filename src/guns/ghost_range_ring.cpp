/*
 * Scales a range ring once, at start, from the permanent level of its gun kind.
 */
#include "guns/ghost_range_ring.h"

#include "platform/drawing_components.h"
#include "platform/game_object.h"
#include "progress/game_data.h"

void GhostRangeRing::Start() {
    const auto* art = gameObject()->GetComponent<engine::SpriteRenderer>();
    if (!art || !art->sprite || art->sprite->pixelHeight <= 0) return;
    const float h = static_cast<float>(art->sprite->pixelHeight);
    // A scale of 3, a multiplier of 1.5 and a 400-pixel sprite give 4.5 / 2 = 2.25. The result
    // replaces its own input, so a second run would compound.
    const float s = gameObject()->localScale().x * GameData::GetGunLevelMultiplier(indexGun) / (h / 200);
    gameObject()->SetLocalScale({s, s, 0});
}
