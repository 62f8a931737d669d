/*
 * Animates HUD objects in two ways: pops run as a pair of chained tweens, while slides and walks
 * run as routines that move an object a little per frame. Objects are held by reference and tested
 * again after waits, since they may be destroyed in between. PopRest, attached to the popped
 * object itself, carries the resting scale from one pop to the next.
 */
#include "gameplay_ui/hud_effects.h"

#include "gameplay_ui/coroutine_util.h"
#include "platform/drawing_components.h"
#include "platform/tween.h"
#include "tutorial/tutorial.h"

namespace {

constexpr float kPopHalfSeconds = 0.1f;
constexpr float kWalkWaitSeconds = 0.99f;
constexpr float kArrived = 1e-5f;

// Remembers an object's scale at rest while pops run on it, so that pops started over each other
// all come back to it.
class PopRest : public engine::Behaviour<PopRest> {
public:
    engine::Vector3 rest;
    // Used as a flag: 1 from the start of a pop until its way back has finished, then 0.
    int running = 0;
    bool HasUpdate() const override { return false; }
};

// The hand may walk on while the tutorial is over or its item bar is up.
bool WalkMayGoOn() {
    const Tutorial* tutorial = Tutorial::instance.get();
    return !tutorial || tutorial->isTutorialFinish || tutorial->ItemBarShown();
}

}  // namespace

engine::Ref<HudEffects> HudEffects::instance;

void HudEffects::Awake() {
    if (!instance) instance = this;
}

void HudEffects::SpringyObj(engine::GameObject* obj, float scaleMax, float) {
    if (!obj) return;
    auto* rest = obj->GetComponent<PopRest>();
    if (!rest) rest = obj->AddComponent<PopRest>();
    // The scale is recorded only when no pop is running. A label at 1 that is popped again while
    // at 1.15 still returns to 1.
    if (rest->running == 0) rest->rest = obj->localScale();
    // The newer pop replaces the running tween, whose way back then never comes.
    rest->running = 1;
    engine::Ref<engine::GameObject> target(obj);
    engine::TweenScale(*obj, {scaleMax, scaleMax, rest->rest.z}, kPopHalfSeconds, engine::Ease::Linear, true, [target] {
        if (!target) return;
        auto* r = target->GetComponent<PopRest>();
        engine::TweenScale(*target, r->rest, kPopHalfSeconds, engine::Ease::Linear, true, [target] {
            if (target)
                if (auto* done = target->GetComponent<PopRest>()) done->running = 0;
        });
    });
}

void HudEffects::MoveLerpToPos(engine::GameObject* obj, engine::GameObject* posTarget, float speed) {
    // Stops the earlier slide first; otherwise two routines could pull the same object toward
    // different places.
    StopCoroutine(corotineMove);
    corotineMove = StartCoroutine(Slide(obj, posTarget, speed));
}

void HudEffects::MoveLerpToPosShop(engine::GameObject* obj, engine::GameObject* posTarget, float speed) {
    StopCoroutine(corotineMoveShop);
    corotineMoveShop = StartCoroutine(Slide(obj, posTarget, speed));
}

void HudEffects::MoveLerpToPosNoStop(engine::GameObject* obj, engine::GameObject* posTarget, float speed) {
    StartCoroutine(Slide(obj, posTarget, speed));
}

void HudEffects::MoveTowardPos(engine::GameObject* obj, engine::GameObject* posTarget, float speed) {
    StopCoroutine(coMove);
    coMove = StartCoroutine(Walk(obj, posTarget, speed));
}

engine::Routine HudEffects::Slide(engine::Ref<engine::GameObject> obj, engine::Ref<engine::GameObject> target,
                                  float speed) {
    // With speed 10 the share is 0.1, so a distance of 10 shrinks to 9, then 8.1. The steps keep
    // getting smaller, and the loop ends once the gap is below kArrived.
    const float share = speed / 100;
    while (obj && target && (obj->position() - target->position()).Magnitude() >= kArrived) {
        obj->SetPosition(engine::Vector3::Lerp(obj->position(), target->position(), share));
        co_await engine::WaitForFrame{};
    }
}

engine::Routine HudEffects::Walk(engine::Ref<engine::GameObject> obj, engine::Ref<engine::GameObject> target,
                                 float speed) {
    co_await CoroutineUtil::WaitForRealSeconds(kWalkWaitSeconds);
    if (!obj || !target) co_return;
    if (auto* animator = obj->GetComponentInChildren<engine::Animator>()) animator->SetBool("isMove", true);
    const float step = speed / 100;
    while (obj && target && (obj->position() - target->position()).Magnitude() >= kArrived) {
        // Read before the step, so a walk that may not go on still makes this one move and then
        // ends without running moveFinish.
        const bool last = !WalkMayGoOn();
        const engine::Vector3 way = target->position() - obj->position();
        const float left = way.Magnitude();
        // The last stretch lands exactly on the target, which lets the loop end instead of
        // stepping back and forth across it. With speed 5, each earlier step is 0.05 long.
        obj->SetPosition(left <= step ? target->position() : obj->position() + way * (step / left));
        if (last) co_return;
        co_await engine::WaitForFrame{};
    }
    // Also reached when the object or the target disappears on the way, so moveFinish runs in that
    // case too.
    co_await CoroutineUtil::WaitForRealSeconds(kWalkWaitSeconds);
    if (moveFinish) moveFinish();
}
