#pragma once

#include "platform/component.h"

// Adapts a scene object to the screen's aspect relative to the 854 x 480 design.
class AnchorPoints : public engine::Behaviour<AnchorPoints> {
public:
    int typeAnchor = 0;
    float distanceCameraView = 28.79111f;
    float widthDefault = 854;
    float heightDefault = 480;
    float heightSprite = 4.48f;

    void Start() override;
};
