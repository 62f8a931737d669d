/*
 * Copies sortLayer once, at start, to the sprite and the text if present; later changes to the
 * field are not passed on.
 */
#include "gameplay_ui/draw_order.h"

#include "platform/drawing_components.h"
#include "platform/game_object.h"

void DrawOrder::Start() {
    if (auto* sprite = gameObject()->GetComponent<engine::SpriteRenderer>()) sprite->sortingOrder = sortLayer;
    if (auto* text = gameObject()->GetComponent<engine::Text>()) text->sortingOrder = sortLayer;
}
