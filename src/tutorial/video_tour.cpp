/*
 * Publishes the first instance to wake; later ones leave it in place.
 */
#include "tutorial/video_tour.h"

engine::Ref<VideoTour> VideoTour::instance;

void VideoTour::Awake() {
    if (!instance) instance = this;
}
