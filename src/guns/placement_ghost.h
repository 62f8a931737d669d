#pragma once

#include <functional>

#include "platform/audio_clip.h"
#include "platform/camera.h"
#include "platform/collider2d.h"
#include "platform/component.h"
#include "platform/layer_mask.h"
#include "platform/math.h"
#include "platform/object_ref.h"

// The drag ghost of a bought gun: follows the finger, tints its range ring white over free land
// and red elsewhere, and on release brings its gun into play there or is discarded.
class PlacementGhost : public engine::Behaviour<PlacementGhost> {
public:
    // Shorter drags than this cancel the purchase.
    static constexpr float kMinDrag = 0.5f;

    std::function<void()> checkMoveObjDelegate;
    engine::AudioClipHandle clipPut;
    engine::Ref<engine::GameObject> gunObject;
    engine::Ref<engine::GameObject> gunSphere;
    float radius = 0.35f;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::GameObject> gunEffect;
    engine::LayerMask layerMaskForbid = engine::LayerMask::GetMask("Land");
    // Guns placed since the program started; names them. Never reset.
    static inline int placedGunCount = 0;
    bool isFirst = true;
    engine::Vector3 posAppear;
    engine::Vector3 mousePosition;
    engine::Ref<engine::Collider2D> landPutGunCollider;

    void RemapRefs(const engine::ObjectMap& map) override;
    void Start() override;
    void Update() override;
    virtual void PlaceGun(const engine::Vector3& posMouse);
    void CallSoundPlaySingle(const engine::AudioClipHandle& c);

private:
    void PutGun();
};
