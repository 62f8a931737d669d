/*
 * Slides the map board along one axis by writing its position while it is held and its body's
 * velocity on release. Each Update first settles the grab offset, then drags or springs back, then
 * enforces the hard limits, and last hands over the fling. That order matters, since the spring
 * clears the velocity that the release sets.
 */
#include "menu/board_swipe.h"

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/ui_selection.h"
#include "rewards/achievements_panel.h"
#include "rewards/popup_base.h"
#include "shop/shop_controller.h"
#include "shop/starter_pack_popup.h"

using engine::Vector3;

void BoardSwipe::RemapRefs(const engine::ObjectMap& map) {
    map.Remap(selectMapObject);
    map.Remap(posAnchorLeft);
    map.Remap(posAnchorRight);
    map.Remap(posMoveLeft);
    map.Remap(posMoveRight);
}

void BoardSwipe::SetContent(float coordinate) {
    engine::GameObject* content = selectMapObject->gameObject();
    Vector3 p = content->position();
    (swipeKind == 0 ? p.x : p.y) = coordinate;
    content->SetPosition(p);
}

void BoardSwipe::MoveFlowPos(float target) {
    selectMapObject->velocity = {};
    const float c = Axis(selectMapObject->gameObject()->position());
    // At speed 6 a 0.02 s frame covers 12% of the remaining distance; the cap keeps long frames
    // from overshooting.
    SetContent(c + (target - c) * std::min(1.0f, engine::Time::deltaTime() * speed));
}

void BoardSwipe::Update() {
    if (StarterPackPopup::IsOpen() || ShopController::isShopOn) return;
    const engine::Camera* camera = engine::Camera::main();
    if (!selectMapObject || !camera || !posAnchorLeft || !posAnchorRight || !posMoveLeft || !posMoveRight) return;
    if (PopupBase::AnyShown() || AchievementsPanel::IsOpen()) return;
    const float p = Axis(camera->ScreenToWorldPoint(engine::Input::mousePosition()));
    const float hardLow = Coordinate(posAnchorLeft), hardHigh = Coordinate(posAnchorRight);
    float c = Axis(selectMapObject->gameObject()->position());
    // A finger added or lifted can shift the pointer abruptly, so the offset is taken anew and the
    // board does not jump.
    if (engine::Input::touchCount() != touchIndex_) {
        touchIndex_ = engine::Input::touchCount();
        grabOffset_ = p - c;
    }
    // A finger on the board stops a fling that is still going.
    if (engine::Input::GetMouseButtonDown()) selectMapObject->velocity = {};
    // A press that went to a canvas control (a popup over the board, a button) is not a drag.
    const bool onControl = engine::UiSelection::current() != nullptr;
    if (engine::Input::GetMouseButton()) {
        if (c > hardLow && c < hardHigh && !onControl) SetContent(p - grabOffset_);
    } else {
        // Refreshed while nothing is held, so a press starts from the board's present place:
        // pointer 3 and board 1 give 2, and a drag to 3.5 then puts the board at 1.5.
        grabOffset_ = p - c;
        if (c < Coordinate(posMoveLeft))
            MoveFlowPos(Coordinate(posMoveLeft));
        else if (c > Coordinate(posMoveRight))
            MoveFlowPos(Coordinate(posMoveRight));
    }
    c = Axis(selectMapObject->gameObject()->position());
    // Put 0.1 inside rather than on the limit, because the drag and fling tests are strict and
    // would refuse a board standing exactly on it.
    if (c < hardLow) SetContent(hardLow + kInsideHardLimit);
    if (c > hardHigh) SetContent(hardHigh - kInsideHardLimit);
    c = Axis(selectMapObject->gameObject()->position());
    if (engine::Input::GetMouseButtonUp() && c > hardLow && c < hardHigh && !onControl) {
        const float v = Axis(engine::Input::mouseDelta()) * force;
        selectMapObject->velocity = swipeKind == 0 ? Vector3{v, 0, 0} : Vector3{0, v, 0};
    }
}
