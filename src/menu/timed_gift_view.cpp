/*
 * Start sets Refresh repeating; Refresh has the gift update its countdown and tint first, then
 * copies both to the controls.
 */
#include "menu/timed_gift_view.h"

#include "platform/game_object.h"
#include "rewards/timed_gift.h"

void TimedGiftView::Start() { InvokeRepeating(&TimedGiftView::Refresh, 0, kRefreshSeconds); }

void TimedGiftView::RemapRefs(const engine::ObjectMap& map) {
    map.Remap(gift);
    map.Remap(txtTime);
    map.Remap(picture);
}

void TimedGiftView::Refresh() {
    // While the gift is inactive, the last text and color stay.
    if (!gift || !gift->gameObject()->activeSelf()) return;
    gift->DisplayTextTimeRemain();
    if (txtTime) txtTime->text = gift->countdownText;
    if (picture) picture->color = gift->tint;
}
