#pragma once

#include "platform/component.h"

// The size of a map's picture in pixels at 100 pixels per world unit, centred on the map's origin:
// the camera keeps its view inside it.
class MapPicture : public engine::Behaviour<MapPicture> {
public:
    float pixelWidth = 0;
    float pixelHeight = 0;
};
