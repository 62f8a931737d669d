/*
 * Carries an explosive under the finger and, on release, either drops it or discards it. Update
 * moves the object before it looks at the button, so the release is judged at the current finger
 * position. While the lesson runs on map 1, only the item the tutorial is waiting for can be
 * dropped.
 */
#include "items/bomb_placement.h"

#include "audio/sound_manager.h"
#include "match/game_controller.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "tutorial/tutorial.h"

namespace {

bool LessonOnMap1() {
    return GameController::instance && GameController::instance->mapIndex == 1 && Tutorial::Running();
}

}  // namespace

void BombPlacement::RemapRefs(const engine::ObjectMap& map) { map.Remap(objOn); }

void BombPlacement::Start() {
    if (engine::Camera* main = engine::Camera::main())
        if (engine::GameObject* zoom = main->gameObject()->Find("CameraZoomMove"))
            camera = zoom->GetComponent<engine::Camera>();
}

void BombPlacement::Update() {
    if (camera) {
        mousePosition = camera->ScreenToWorldPoint(engine::Input::mousePosition());
        mousePosition.z = 0;
        gameObject()->SetPosition(mousePosition);
    }
    // Taken after the first move, so the drag is measured from the finger's first position.
    if (isFirst) {
        posAppear = gameObject()->position();
        isFirst = false;
    }
    if (engine::Input::GetMouseButtonUp()) Release();
}

void BombPlacement::Release() {
    if (engine::Vector3::Distance2D(gameObject()->position(), posAppear) > kMinDrag) {
        if (!LessonOnMap1()) {
            if (checkMoveObjDelegate) checkMoveObjDelegate();
            Drop();
        } else if (TutorialAccepts()) {
            if (checkMoveObjDelegate) checkMoveObjDelegate();
            Drop();
            // TutorialAccepts has already ruled out a null objOn and names other than Item1 and
            // Item2, so the second branch means Item2.
            Tutorial::instance->ClickIndex(objOn->name() == "Item1" ? TutorialStep::Item1Chosen : TutorialStep::Item2Chosen);
        }
    }
    gameObject()->SetActive(false);
}

bool BombPlacement::TutorialAccepts() const {
    if (!objOn) return false;
    const int click = Tutorial::instance->itemClick;
    return (click == 1 && objOn->name() == "Item1") || (click == 2 && objOn->name() == "Item2");
}

void BombPlacement::Drop() {
    if (SoundManager::instance && clipPutBomb) SoundManager::instance->PlaySingle(clipPutBomb);
    if (!objOn) return;
    // Detached first, because Release deactivates this object next and a child would go inactive
    // with it.
    objOn->SetParent(nullptr);
    objOn->SetActive(true);
}
