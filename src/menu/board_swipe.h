#pragma once

#include "platform/component.h"
#include "platform/fling_body.h"
#include "platform/object_ref.h"

// Drags the map board along one axis with the finger: the content follows the pointer while it is
// held, is flung on release, is kept inside the hard limits and springs back to the soft limits.
class BoardSwipe : public engine::Behaviour<BoardSwipe> {
public:
    int swipeKind = 0;  // 0: along x; any other value: along y
    float speed = 6;    // spring-back rate per second
    float force = 1;    // release velocity per pixel the pointer moved in the release frame
    engine::Ref<engine::FlingBody> selectMapObject;
    engine::Ref<engine::GameObject> posAnchorLeft, posAnchorRight;  // hard limits
    engine::Ref<engine::GameObject> posMoveLeft, posMoveRight;      // soft limits

    void Update() override;
    void RemapRefs(const engine::ObjectMap& map) override;

private:
    static constexpr float kInsideHardLimit = 0.1f;

    float Axis(const engine::Vector3& v) const { return swipeKind == 0 ? v.x : v.y; }
    void SetContent(float coordinate);
    void MoveFlowPos(float target);
    float Coordinate(const engine::Ref<engine::GameObject>& marker) const { return Axis(marker->position()); }

    float grabOffset_ = 0;
    int touchIndex_ = 0;
};
