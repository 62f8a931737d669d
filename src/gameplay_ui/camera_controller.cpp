#include "gameplay_ui/camera_controller.h"

engine::Ref<CameraController> CameraController::instan;

void CameraController::Awake() {
    if (!instan) instan = this;
}
