/*
 * Makes the first button to awake the shared instance; later ones leave it alone.
 */
#include "rewards/health_video.h"

engine::Ref<HealthVideo> HealthVideo::instance;
int HealthVideo::numberWatchVideoToAddHealth = 2;

void HealthVideo::Awake() {
    if (!instance) instance = this;
}
