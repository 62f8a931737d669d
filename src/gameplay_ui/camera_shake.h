#pragma once

#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/routine.h"

// The camera shake on the main camera. Explosions ask for it; a shake ignores new requests while
// it runs and for a second after it ends. It runs in game time, so a frozen game holds it.
class CameraShake : public engine::Behaviour<CameraShake> {
public:
    static constexpr float kReach = 0.03f;       // largest offset in x and in y, world units
    static constexpr float kStepSeconds = 0.01f;  // one offset per step
    static constexpr float kQuietSeconds = 1;     // after a shake, before the next may start

    engine::Ref<engine::GameObject> transCameraVibrate;
    bool isVibrate = false;

    void RemapRefs(const engine::ObjectMap& map) override { map.Remap(transCameraVibrate); }
    void ActionVibrate(int numberVibrations);
    void SetOffVibrate();

private:
    engine::Routine Shake(int numberVibrations);
};
