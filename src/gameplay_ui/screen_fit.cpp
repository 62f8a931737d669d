/*
 * Sets the object's scale once, on waking: a camera half-height of 6.4 with height 12.8 gives a y
 * scale of 1.
 */
#include "gameplay_ui/screen_fit.h"

#include "platform/camera.h"
#include "platform/game_object.h"

void ScreenFit::Awake() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera || width <= 0 || height <= 0) return;
    const float h = camera->orthographicSize;
    gameObject()->SetLocalScale({2 * h * camera->aspect() / width, 2 * h / height, 0});
}
