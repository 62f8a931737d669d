#pragma once

#include "platform/camera.h"
#include "platform/game_object.h"
#include "scenes/gun_templates.h"

// The gun menu of a match in the current engine, away from the map at x = 300 and seen through
// its own camera "CameraButton": the root carries GunMenu; its panel "MenuButton"
// holds the six buttons the guns read by name (ray colliders) and the labels. The fire-pause
// tables are the minigun's and the rocket gun's own burst pauses.
engine::GameObject* BuildGunMenu(const GunContent& content, engine::Camera* cameraZoomMove);
