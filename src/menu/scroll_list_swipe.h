#pragma once

#include "platform/camera.h"
#include "platform/component.h"
#include "platform/fling_body.h"
#include "platform/object_ref.h"
#include "platform/routine.h"

// Drags a long list along one axis together with a scroll bar whose thumb can be dragged too. The
// list follows the pointer, is flung on release, kept inside its hard limits and springs back to its
// soft limits; the thumb follows the list and the list the thumb. It ignores the pointer while the
// shop is open and for half a second after it closed, and the back key closes the information board.
class ScrollListSwipe : public engine::Behaviour<ScrollListSwipe> {
public:
    static constexpr float kShopCloseWait = 0.5f;
    static constexpr float kInsideHardLimit = 0.1f;

    int swipeKind = 0;  // 0: along x; any other value: along y
    float speed = 5;    // spring-back share per frame is speed x 0.02
    float force = 1;    // its sign flips while the thumb is dragged
    float epsilon = 0.01f;
    engine::Ref<engine::FlingBody> selectMapObject;
    engine::Ref<engine::GameObject> downAnchor, upAnchor;  // hard limits of the list
    engine::Ref<engine::GameObject> downMove, upMove;      // soft limits of the list
    engine::Ref<engine::GameObject> scrollBar;             // the thumb, with a ray collider
    engine::Ref<engine::GameObject> downBar, upBar;        // the ends of the thumb's track
    engine::Ref<engine::Camera> camera;

    void Start() override;
    void Update() override;
    void RemapRefs(const engine::ObjectMap& map) override;

    bool isCheckClickScrollBar() const { return thumbDragged_; }
    int offShop() const { return offShop_; }

    // The thumb's place for the list's place.
    void SetPosScrollBar();
    // The thumb under the pointer, then the list for the thumb's place.
    void ChoseScrollBarToSwipe(float pointer);

private:
    float Axis(const engine::Vector3& v) const { return swipeKind == 0 ? v.x : v.y; }
    float Coordinate(const engine::Ref<engine::GameObject>& o) const { return Axis(o->position()); }
    void SetCoordinate(engine::GameObject& o, float coordinate);
    void ContentDrag(float pointer);
    void MoveFlowPos(float target);
    engine::Routine WaitAfterShop();

    float disPosUpDown_ = 1;
    float distanBGBar_ = 1;
    bool thumbDragged_ = false;
    float disMouseToSBar_ = 0;
    int offShop_ = 0;
    float grabOffset_ = 0;
    int touchIndex_ = 0;
};
