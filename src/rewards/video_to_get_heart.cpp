/*
 * Makes the first button to awake the shared instance; later ones leave it alone.
 */
#include "rewards/video_to_get_heart.h"

engine::Ref<VideoToGetHeart> VideoToGetHeart::instan;
int VideoToGetHeart::numberWatchVieoToAddHeart = 2;

void VideoToGetHeart::Awake() {
    if (!instan) instan = this;
}
