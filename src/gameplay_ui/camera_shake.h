#pragma once

#include "platform/component.h"
#include "platform/object_ref.h"

// The camera shake on the main camera. Explosions ask for it; a shake ignores new requests
// until a second after it began.
class CameraShake : public engine::Behaviour<CameraShake> {
public:
    engine::Ref<engine::GameObject> transCameraVibrate;
    bool isVibrate = false;
    int lastStrength = 0;

    void RemapRefs(const engine::ObjectMap& map) override { map.Remap(transCameraVibrate); }
    void ActionVibrate(int numberVibrations);
    void SetOffVibrate();
};
