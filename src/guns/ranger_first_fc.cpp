/*
 * Scales x and y once by a GameData factor, corrected for sprite height against 200 pixels: scale
 * 1, factor 3 and 400 pixels give 1.5.
 */
#include "guns/ranger_first_fc.h"

#include "platform/drawing_components.h"
#include "platform/game_object.h"
#include "progress/game_data.h"

void RangerFirstFC::Start() {
    const auto* art = gameObject()->GetComponent<engine::SpriteRenderer>();
    if (!art || !art->sprite || art->sprite->pixelHeight <= 0) return;
    const float h = static_cast<float>(art->sprite->pixelHeight);
    const float s = gameObject()->localScale().x * GameData::GetLevelMultileFC(indexFC) / (h / 200);
    gameObject()->SetLocalScale({s, s, 0});
}
