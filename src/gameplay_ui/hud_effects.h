#pragma once

#include <functional>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/object_ref.h"

// The match screen's small movements: a label's springy pop, slides of HUD objects toward a place
// and the tutorial hand's timed walk. The slides and the walk are routines of this object, each kind
// replacing the one it started before.
class HudEffects : public engine::Behaviour<HudEffects> {
public:
    static engine::Ref<HudEffects> instance;

    // Run when a hand walk reaches its end; may be empty.
    std::function<void()> moveFinish;
    engine::RoutineHandle corotineMove, corotineMoveShop, coMove;

    void Awake() override;

    // Pops obj to scaleMax and back in 0.1 s each way, in real time. A pop over a running one
    // returns to the scale the object had before the first, not to the enlarged one.
    static void SpringyObj(engine::GameObject* obj, float scaleMax, float speedScale);

    // Slides obj toward the target's place (followed every frame) by `speed` / 100 of the way a
    // frame: one slide at a time, another kept for the shop, and slides that stop nothing.
    void MoveLerpToPos(engine::GameObject* obj, engine::GameObject* posTarget, float speed);
    void MoveLerpToPosShop(engine::GameObject* obj, engine::GameObject* posTarget, float speed);
    void MoveLerpToPosNoStop(engine::GameObject* obj, engine::GameObject* posTarget, float speed);
    // The tutorial hand's walk: after 0.99 s of real time it walks to the target at `speed` / 100
    // world units a frame, waits 0.99 s there and runs moveFinish.
    void MoveTowardPos(engine::GameObject* obj, engine::GameObject* posTarget, float speed);

private:
    engine::Routine Slide(engine::Ref<engine::GameObject> obj, engine::Ref<engine::GameObject> target, float speed);
    engine::Routine Walk(engine::Ref<engine::GameObject> obj, engine::Ref<engine::GameObject> target, float speed);
};
