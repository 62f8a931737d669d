#pragma once

#include <functional>

#include "platform/audio_clip.h"
#include "platform/camera.h"
#include "platform/component.h"
#include "platform/drawing_components.h"
#include "platform/layer_mask.h"
#include "platform/math.h"
#include "platform/object_ref.h"

// The land placement of the item-7 gun and the item-8 pedestal: like a gun's ghost with a small
// fixed radius; released on free land after a long enough drag, it leaves its item on that piece
// of land, which carries it from then on.
class HeavyItemPlacement : public engine::Behaviour<HeavyItemPlacement> {
public:
    static constexpr float kMinDrag = 0.5f;

    std::function<void()> checkMoveObjDelegate;
    float radius = 0.1f;
    engine::LayerMask layerMaskGun = engine::LayerMask::GetMask("Land");
    engine::Ref<engine::GameObject> objItem78;
    engine::Ref<engine::GameObject> objItem78Show;
    engine::Ref<engine::SpriteRenderer> srPut;
    engine::Color colorRed{1, 0, 0, 1};
    engine::AudioClipHandle clipPutBomb;
    engine::Ref<engine::Camera> camera;
    engine::Vector3 posAppear;
    bool isFirst = true;

    void RemapRefs(const engine::ObjectMap& map) override;
    void Start() override;
    void Update() override;
};
