#pragma once

#include "platform/component.h"
#include "platform/object_ref.h"

// The map camera. Zoom and pan arrive with the cameras; the default view is all there is now.
class CameraController : public engine::Behaviour<CameraController> {
public:
    static engine::Ref<CameraController> instance;

    void Awake() override;
    void SetDefaultCamera() { ++defaultViewRequests; }
    int defaultViewRequests = 0;
};
