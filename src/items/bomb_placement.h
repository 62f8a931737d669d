#pragma once

#include <functional>

#include "platform/audio_clip.h"
#include "platform/camera.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/object_ref.h"

// The drop placement of the mine, the growing-blast bomb and the time bomb: follows the finger and,
// released far enough from where it appeared, drops its explosive there. Any ground will do.
class BombPlacement : public engine::Behaviour<BombPlacement> {
public:
    // Shorter drags than this cancel the drop at no cost.
    static constexpr float kMinDrag = 0.5f;

    std::function<void()> checkMoveObjDelegate;
    engine::Ref<engine::GameObject> objOn;
    engine::AudioClipHandle clipPutBomb;
    engine::Ref<engine::Camera> camera;
    engine::Vector3 mousePosition;
    bool isFirst = true;
    engine::Vector3 posAppear;

    void RemapRefs(const engine::ObjectMap& map) override;
    void Start() override;
    void Update() override;

private:
    void Release();
    bool TutorialAccepts() const;
    void Drop();
};
