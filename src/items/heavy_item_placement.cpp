/*
 * Drags a ghost under the pointer and settles on release whether the item stays. Update tints the
 * ghost by the spot below it, and a release either hands the item to the land or abandons it; both
 * ways hide the land marks and destroy the ghost. The callback runs on success alone, so its owner
 * can charge for the item there.
 */
#include "items/heavy_item_placement.h"

#include "audio/sound_manager.h"
#include "match/wave_scheduler.h"
#include "platform/collider2d.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/physics2d.h"
#include "platform/ray_world.h"

namespace {

void ShowLandMarks(bool on) {
    if (WaveScheduler::instance) WaveScheduler::instance->OnOffLandPutGun(on);
}

}  // namespace

void HeavyItemPlacement::RemapRefs(const engine::ObjectMap& map) {
    map.Remap(objItem78);
    map.Remap(objItem78Show);
    map.Remap(srPut);
}

void HeavyItemPlacement::Start() {
    ShowLandMarks(true);
    if (engine::Camera* main = engine::Camera::main())
        if (engine::GameObject* zoom = main->gameObject()->Find("CameraZoomMove"))
            camera = zoom->GetComponent<engine::Camera>();
}

void HeavyItemPlacement::Update() {
    if (camera) {
        engine::Vector3 at = camera->ScreenToWorldPoint(engine::Input::mousePosition());
        at.z = 0;
        gameObject()->SetPosition(at);
    }
    // Taken after the ghost has jumped to the pointer, so the drag is measured from there and not
    // from where the ghost was created.
    if (isFirst) {
        posAppear = gameObject()->position();
        isFirst = false;
    }
    const engine::Vector3 at = gameObject()->position();
    engine::Collider2D* land = engine::Engine::Get().physics().OverlapCircle(at, radius, layerMaskGun);
    const bool crowded = !engine::OverlapSphere(at, radius, engine::LayerMask::GetMask("FireCreacker")).empty();
    // The tint leaves out the drag length: a white ghost is still refused when released within 0.5
    // of its start.
    if (srPut) srPut->color = !land || crowded ? colorRed : engine::Color::White();
    if (!engine::Input::GetMouseButtonUp()) return;
    if (land && !crowded && engine::Vector3::Distance2D(at, posAppear) > kMinDrag && objItem78) {
        if (checkMoveObjDelegate) checkMoveObjDelegate();
        if (SoundManager::instance && clipPutBomb) SoundManager::instance->PlaySingle(clipPutBomb);
        // Done before the ghost is destroyed, since an item still parented to it would go too.
        objItem78->SetParent(land->gameObject()->parent());
        objItem78->SetActive(true);
        if (objItem78Show) objItem78Show->SetActive(false);
    }
    ShowLandMarks(false);
    engine::Object::Destroy(gameObject());
}
