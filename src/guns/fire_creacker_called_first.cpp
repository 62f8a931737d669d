/*
 * Moves a placement ghost with the pointer and, on release, either puts a gun down or drops the
 * attempt. Each frame `Update` places the ghost, then `CallFireCreack` tests the spot and colours
 * the ring. On release the land marks go off and the ghost is destroyed, whether or not `PutGun`
 * ran.
 */
#include "guns/fire_creacker_called_first.h"

#include "audio/sound_manager.h"
#include "match/enemy_move_controller.h"
#include "match/game_controller.h"
#include "platform/drawing_components.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/physics2d.h"
#include "platform/ray_world.h"
#include "progress/game_data.h"

namespace {

bool OnTutorialMap() { return GameController::instan && GameController::instan->mapIndex == 1; }

void ShowLandMarks(bool on) {
    if (EnemyMoveController::instan) EnemyMoveController::instan->OnOffLandPutFireCracker(on);
}

}  // namespace

void FireCreackerCalledFirst::RemapRefs(const engine::ObjectMap& map) {
    map.Remap(fireCreackObject);
    map.Remap(fireCreackSphere);
    map.Remap(fireCreackEffect);
}

void FireCreackerCalledFirst::Start() {
    ShowLandMarks(true);
    if (engine::Camera* main = engine::Camera::main())
        if (engine::GameObject* zoom = main->gameObject()->Find("CameraZoomMove"))
            camera = zoom->GetComponent<engine::Camera>();
    if (OnTutorialMap()) GameController::instan->OffHandTest();
}

void FireCreackerCalledFirst::Update() {
    if (camera) {
        mousePosition = camera->ScreenToWorldPoint(engine::Input::mousePosition());
        // Keeps the ghost on the z = 0 plane whatever depth the camera returns.
        mousePosition.z = 0;
        gameObject()->SetPosition(mousePosition);
    }
    // Taken after the first move to the pointer, so the drag length is measured from where the
    // drag began and not from where the ghost was created.
    if (isFist) {
        posAppear = gameObject()->position();
        isFist = false;
    }
    CallFireCreack(mousePosition);
}

void FireCreackerCalledFirst::CallFireCreack(const engine::Vector3&) {
    const engine::Vector3 at = gameObject()->position();
    colliLandPutFireCracker = engine::Engine::Get().physics().OverlapCircle(at, radius, layerMaskForbid);
    const bool crowded = !engine::OverlapSphere(at, radius, engine::LayerMask::GetMask("FireCreacker")).empty();
    const bool valid = colliLandPutFireCracker && !crowded;
    // The ring is white over a free spot and red elsewhere, as `v` feeds green and blue alike.
    const float v = valid ? 1.0f : 0.0f;
    if (auto* ring = fireCreackSphere ? fireCreackSphere->GetComponent<engine::SpriteRenderer>() : nullptr)
        ring->color = {1, v, v, 1};
    if (!engine::Input::GetMouseButtonUp()) return;
    // A release within `kMinDrag` of the start places nothing, so a plain tap does not put a gun
    // down.
    if (valid && engine::Vector3::Distance2D(at, posAppear) > kMinDrag) PutGun();
    ShowLandMarks(false);
    if (OnTutorialMap() && !GameController::instan->isOffHand && !colliLandPutFireCracker)
        GameController::instan->OnHandTest();
    engine::Object::Destroy(gameObject());
}

void FireCreackerCalledFirst::PutGun() {
    // `PutGun` runs just for a valid spot, so the collider is set. The land is stored before the
    // delegate runs and the gun becomes active, so both can read it.
    GameData::objPutFireCracker = colliLandPutFireCracker->gameObject()->parent();
    if (checkMoveObjDelegate) checkMoveObjDelegate();
    engine::GameObject* gun = fireCreackObject.get();
    if (!gun) return;
    gun->SetName("FireCreacker" + std::to_string(++numberFireCracker));
    // Sharing the ghost's parent keeps the gun from being a child of the ghost, which is destroyed
    // right after this.
    gun->SetParent(gameObject()->parent());
    gun->SetActive(true);
    if (fireCreackEffect) {
        fireCreackEffect->SetParent(gun);
        fireCreackEffect->SetActive(true);
    }
    CallSoundPlaySingle(clipPut);
}

void FireCreackerCalledFirst::CallSoundPlaySingle(const engine::AudioClipHandle& c) {
    if (SoundManager::instan && c) SoundManager::instan->PlaySingle(c);
}
