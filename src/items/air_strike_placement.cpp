/*
 * Sends a helicopter across the map when the drag ends. The release point becomes its target, and
 * a partly random point on the opposite side becomes its start. A short drag, or a missing
 * helicopter, just switches the ghost off without running the delegate.
 */
#include "items/air_strike_placement.h"

#include <cmath>

#include "items/helicopter.h"
#include "match/game_controller.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/random.h"
#include "tutorial/tutorial.h"

void AirStrikePlacement::Start() {
    mapBackgroundHeight = kMapBackgroundHeight;
    if (engine::Camera* main = engine::Camera::main())
        if (engine::GameObject* zoom = main->gameObject()->Find("CameraZoomMove"))
            camera = zoom->GetComponent<engine::Camera>();
}

void AirStrikePlacement::PlaceGun(const engine::Vector3& p) {
    if (!engine::Input::GetMouseButtonUp()) return;
    engine::GameObject* helicopter = gunObject.get();
    if (engine::Vector3::Distance2D(gameObject()->position(), posAppear) <= kMinDrag || !helicopter) {
        gameObject()->SetActive(false);
        return;
    }
    if (checkMoveObjDelegate) checkMoveObjDelegate();
    const bool onMap1 = GameController::instance && GameController::instance->mapIndex == 1;
    if (onMap1 && Tutorial::instance && Tutorial::instance->isTutorialFinish && helicopter->name() == "PhaoMayBay")
        Tutorial::instance->OffHandFly();
    const engine::Vector3 from = PosFlightAppear(p);
    helicopter->SetPosition(from);
    helicopter->SetRotation(std::atan2(p.y - from.y, p.x - from.x) / engine::kDegToRad - 90);
    // The target point is handed over before activation, so the helicopter has it from its first
    // active frame.
    if (auto* fly = helicopter->GetComponent<Helicopter>()) fly->posWhenClickUp = p;
    helicopter->SetActive(true);
}

// The edge away from the target: left, bottom, right or top.
engine::Vector3 AirStrikePlacement::PosFlightAppear(const engine::Vector3& t) const {
    // The start lies in the quadrant opposite the target, with one coordinate on the edge and the
    // other random between 0 and h. A target at (3, 1) gives (-5.12, -r), one at (1, 3) gives (-r,
    // -5.12). A zero coordinate counts as negative.
    const float h = mapBackgroundHeight;
    const float r = engine::Random::Range(0.0f, h);
    if (t.x > 0 && t.y > 0) return t.x > t.y ? engine::Vector3{-h, -r, 0} : engine::Vector3{-r, -h, 0};
    if (t.x > 0) return {-h, r, 0};
    if (t.y > 0) return {r, -h, 0};
    return t.x > t.y ? engine::Vector3{h, r, 0} : engine::Vector3{r, h, 0};
}
