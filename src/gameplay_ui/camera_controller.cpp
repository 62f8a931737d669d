/*
 * The first controller to wake becomes the shared instance; later ones leave it.
 */
#include "gameplay_ui/camera_controller.h"

engine::Ref<CameraController> CameraController::instance;

void CameraController::Awake() {
    if (!instance) instance = this;
}
