/*
 * Each frame goes one of two ways: a thumb drag places the thumb and derives the list from it, or
 * a content drag moves the list and derives the thumb from it. Both conversions use the two
 * lengths measured in Start, and they run in opposite directions: the list at its upper soft limit
 * puts the thumb at the lower end of the track. offShop_ gates it all: 1 while the shop is open, 2
 * while the wait after it runs, 0 when the pointer counts.
 */
#include "menu/scroll_list_swipe.h"

#include <algorithm>
#include <cmath>

#include "gameplay_ui/coroutine_util.h"
#include "gameplay_ui/info_board.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/ray_world.h"
#include "shop/shop_controller.h"

using engine::Vector3;

void ScrollListSwipe::RemapRefs(const engine::ObjectMap& map) {
    map.Remap(selectMapObject);
    map.Remap(downAnchor);
    map.Remap(upAnchor);
    map.Remap(downMove);
    map.Remap(upMove);
    map.Remap(scrollBar);
    map.Remap(downBar);
    map.Remap(upBar);
    map.Remap(camera);
}

// The ratio of list to track is measured once: markers moved later do not change it.
void ScrollListSwipe::Start() {
    if (downMove && upMove) disPosUpDown_ = Vector3::Distance2D(downMove->position(), upMove->position());
    if (downBar && upBar) distanBGBar_ = Vector3::Distance2D(downBar->position(), upBar->position());
}

void ScrollListSwipe::SetCoordinate(engine::GameObject& o, float coordinate) {
    Vector3 p = o.position();
    (swipeKind == 0 ? p.x : p.y) = coordinate;
    o.SetPosition(p);
}

engine::Routine ScrollListSwipe::WaitAfterShop() {
    co_await CoroutineUtil::WaitForRealSeconds(kShopCloseWait);
    offShop_ = 0;
}

void ScrollListSwipe::Update() {
    if (ShopController::isShopOn) {
        offShop_ = 1;
        return;
    }
    if (offShop_ == 2) return;
    if (offShop_ == 1) {
        // Set before the wait starts, so the following frames return at the check above instead of
        // starting another wait.
        offShop_ = 2;
        StartCoroutine(WaitAfterShop());
        return;
    }
    if (engine::Input::GetBackKey() && InfoBoard::IsOpen()) InfoBoard::instance->OnOffBoardInfo(false);
    if (!camera || !selectMapObject || !downAnchor || !upAnchor || !downMove || !upMove) return;
    const float pointer = Axis(camera->ScreenToWorldPoint(engine::Input::mousePosition()));
    if (engine::Input::GetMouseButtonDown() && !thumbDragged_) {
        const auto hit = engine::Raycast(*camera, engine::Input::mousePosition());
        if (scrollBar && hit && hit->object == scrollBar.get()) {
            thumbDragged_ = true;
            // Keeps the gap between pointer and thumb, so the thumb does not jump when it is
            // grabbed off its middle.
            disMouseToSBar_ = Coordinate(scrollBar) - pointer;
            // The list runs against the thumb, so a negative force makes the fling at release
            // carry on in the list's own direction.
            force = -std::fabs(force);
        } else {
            force = std::fabs(force);
        }
    }
    // The release frame goes on to ContentDrag, which is where the fling is given.
    if (engine::Input::GetMouseButtonUp()) {
        thumbDragged_ = false;
    } else if (thumbDragged_) {
        ChoseScrollBarToSwipe(pointer);
        return;
    }
    ContentDrag(pointer);
    SetPosScrollBar();
}

void ScrollListSwipe::MoveFlowPos(float target) {
    // A fling still running would work against the spring-back.
    selectMapObject->velocity = {};
    const float c = Axis(selectMapObject->gameObject()->position());
    // With speed 5 the share is 0.1: from 2 towards 3 the list goes to 2.1, then 2.19.
    SetCoordinate(*selectMapObject->gameObject(), c + (target - c) * speed * 0.02f);
}

void ScrollListSwipe::ContentDrag(float pointer) {
    engine::GameObject& content = *selectMapObject->gameObject();
    const float hardLow = Coordinate(downAnchor), hardHigh = Coordinate(upAnchor);
    float c = Axis(content.position());
    // A finger added or lifted can move the pointer, so the grip is taken anew and the list stays
    // put.
    if (engine::Input::touchCount() != touchIndex_) {
        touchIndex_ = engine::Input::touchCount();
        grabOffset_ = pointer - c;
    }
    if (engine::Input::GetMouseButton()) {
        if (c > hardLow && c < hardHigh) SetCoordinate(content, pointer - grabOffset_);
    } else {
        grabOffset_ = pointer - c;
        if (c < Coordinate(downMove))
            MoveFlowPos(Coordinate(downMove));
        else if (c > Coordinate(upMove))
            MoveFlowPos(Coordinate(upMove));
    }
    c = Axis(content.position());
    // Placed 0.1 inside, since the drag above moves the list only strictly between the hard
    // limits; on the limit itself it would stick.
    if (c < hardLow) SetCoordinate(content, hardLow + kInsideHardLimit);
    if (c > hardHigh) SetCoordinate(content, hardHigh - kInsideHardLimit);
    c = Axis(content.position());
    if (engine::Input::GetMouseButtonUp() && c > hardLow && c < hardHigh) {
        const float v = Axis(engine::Input::mouseDelta()) * force;
        selectMapObject->velocity = swipeKind == 0 ? Vector3{v, 0, 0} : Vector3{0, v, 0};
    }
}

void ScrollListSwipe::SetPosScrollBar() {
    if (!scrollBar || !downBar || !upBar) return;
    const float c = Axis(selectMapObject->gameObject()->position());
    const float low = Coordinate(downMove), high = Coordinate(upMove);
    if (c > low && c < high) {
        // With 10 units of list to 2 of track, a list 2.5 below upMove puts the thumb 0.5 above
        // downBar.
        const float d = Vector3::Distance2D(selectMapObject->gameObject()->position(), upMove->position());
        SetCoordinate(*scrollBar, Coordinate(downBar) + d * distanBGBar_ / disPosUpDown_);
    } else if (c < low) {
        SetCoordinate(*scrollBar, Coordinate(upBar) - epsilon);
    } else if (c > high) {
        SetCoordinate(*scrollBar, Coordinate(downBar) + epsilon);
    }
}

void ScrollListSwipe::ChoseScrollBarToSwipe(float pointer) {
    if (!scrollBar || !downBar || !upBar) return;
    // The distance below has no sign, so the thumb must stay above downBar for the list to land on
    // the right side of upMove.
    const float thumb = std::clamp(pointer + disMouseToSBar_, Coordinate(downBar) + epsilon, Coordinate(upBar) - epsilon);
    SetCoordinate(*scrollBar, thumb);
    const float d = Vector3::Distance(scrollBar->position(), downBar->position());
    SetCoordinate(*selectMapObject->gameObject(), Coordinate(upMove) - d * disPosUpDown_ / distanBGBar_);
}
