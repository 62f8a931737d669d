/*
 * Publishes the first instance to wake; later ones leave it in place.
 */
#include "tutorial/tuto_click_video.h"

engine::Ref<TutoClickVideo> TutoClickVideo::instan;

void TutoClickVideo::Awake() {
    if (!instan) instan = this;
}
