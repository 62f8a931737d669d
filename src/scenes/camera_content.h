#pragma once

#include <filesystem>
#include <vector>

#include "scenes/content_error.h"

// The map camera's sizes (orthographic half-heights in world units) from camera.json: the widest
// for a 4:3 screen (the match corrects it for the real screen's shape) and the closest.
struct CameraContent {
    float maxZoomSize = 0;
    float minZoomSize = 1;
};

// Throws ContentError naming the file and field of every fault.
CameraContent LoadCamera(const std::filesystem::path& file);
std::vector<ContentFault> ValidateCamera(const std::filesystem::path& file);
