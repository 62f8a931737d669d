#pragma once

#include <vector>

#include "platform/audio_clip.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/object_ref.h"

// The air strike's helicopter: flies straight across the map over its target and, while it passes
// close to it, drops its shells one by one around the target point.
class Helicopter : public engine::Behaviour<Helicopter> {
public:
    static constexpr float kLifeSeconds = 18;
    static constexpr float kAfterLastShellSeconds = 5;

    engine::Vector3 posWhenClickUp;
    engine::AudioClipHandle clipFlyFly;
    float minDistan = -0.6f;
    float maxDistan = 0.8f;
    float speedMoveFlight = 3;
    float sphereFireFlight = 1.6f;
    float speedMoveShell = 6;
    float damageShell = 0;
    float timeBetweenShells = 0.15f;
    std::vector<engine::Ref<engine::GameObject>> shellObjects;  // the shells
    int shellsDropped = 0;
    float t = 0;
    bool isUpdate = false;

    void RemapRefs(const engine::ObjectMap& map) override;
    void Start() override;
    void Update() override;
    engine::Vector3 RandomShellTarget(const engine::Vector3& target) const;
    void SetOffThis();
    void CallSoundPlaySingle(const engine::AudioClipHandle& c);

private:
    void ReleaseShell();
};
