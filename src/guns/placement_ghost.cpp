/*
 * Each frame moves the ghost under the pointer, tests the spot it then stands on and, when the
 * mouse button is released, settles the drag. Start turns the land marks on; release turns them
 * off and destroys the ghost, whether or not a gun was placed. PlaceGun stores the land collider
 * that PutGun reads, so PutGun may run only after a valid test.
 */
#include "guns/placement_ghost.h"

#include "audio/sound_manager.h"
#include "match/game_controller.h"
#include "match/wave_scheduler.h"
#include "platform/drawing_components.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/physics2d.h"
#include "platform/ray_world.h"
#include "progress/game_data.h"

namespace {

bool OnTutorialMap() { return GameController::instance && GameController::instance->mapIndex == 1; }

void ShowLandMarks(bool on) {
    if (WaveScheduler::instance) WaveScheduler::instance->OnOffLandPutGun(on);
}

}  // namespace

void PlacementGhost::RemapRefs(const engine::ObjectMap& map) {
    map.Remap(gunObject);
    map.Remap(gunSphere);
    map.Remap(gunEffect);
}

void PlacementGhost::Start() {
    ShowLandMarks(true);
    if (engine::Camera* main = engine::Camera::main())
        if (engine::GameObject* zoom = main->gameObject()->Find("CameraZoomMove"))
            camera = zoom->GetComponent<engine::Camera>();
    if (OnTutorialMap()) GameController::instance->OffHandTest();
}

void PlacementGhost::Update() {
    if (camera) {
        mousePosition = camera->ScreenToWorldPoint(engine::Input::mousePosition());
        mousePosition.z = 0;
        gameObject()->SetPosition(mousePosition);
    }
    // Taken after the first move, so with a camera the drag is measured from the pointer's first
    // position, not from where the ghost was created.
    if (isFirst) {
        posAppear = gameObject()->position();
        isFirst = false;
    }
    PlaceGun(mousePosition);
}

void PlacementGhost::PlaceGun(const engine::Vector3&) {
    const engine::Vector3 at = gameObject()->position();
    // By default the mask selects the Land layer, so a hit here is required for placing, not a
    // ban.
    landPutGunCollider = engine::Engine::Get().physics().OverlapCircle(at, radius, layerMaskForbid);
    const bool crowded = !engine::OverlapSphere(at, radius, engine::LayerMask::GetMask("FireCreacker")).empty();
    const bool valid = landPutGunCollider && !crowded;
    // Green and blue follow v: 1 leaves the ring white, 0 leaves only red.
    const float v = valid ? 1.0f : 0.0f;
    if (auto* ring = gunSphere ? gunSphere->GetComponent<engine::SpriteRenderer>() : nullptr)
        ring->color = {1, v, v, 1};
    if (!engine::Input::GetMouseButtonUp()) return;
    // A drag of exactly 0.5 still cancels, even over free land.
    if (valid && engine::Vector3::Distance2D(at, posAppear) > kMinDrag) PutGun();
    ShowLandMarks(false);
    if (OnTutorialMap() && !GameController::instance->isOffHand && !landPutGunCollider)
        GameController::instance->OnHandTest();
    engine::Object::Destroy(gameObject());
}

void PlacementGhost::PutGun() {
    // Set before the delegate runs, so the delegate can already read the chosen land.
    GameData::objPutGun = landPutGunCollider->gameObject()->parent();
    if (checkMoveObjDelegate) checkMoveObjDelegate();
    engine::GameObject* gun = gunObject.get();
    if (!gun) return;
    gun->SetName("FireCreacker" + std::to_string(++placedGunCount));
    // The gun joins the ghost's parent, because the ghost itself is destroyed right after this.
    gun->SetParent(gameObject()->parent());
    gun->SetActive(true);
    if (gunEffect) {
        gunEffect->SetParent(gun);
        gunEffect->SetActive(true);
    }
    CallSoundPlaySingle(clipPut);
}

void PlacementGhost::CallSoundPlaySingle(const engine::AudioClipHandle& c) {
    if (SoundManager::instance && c) SoundManager::instance->PlaySingle(c);
}
