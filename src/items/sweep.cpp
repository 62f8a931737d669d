/*
 * Moves its object straight toward a target by a fixed step per frame and hides it on arrival, or
 * when the target is gone.
 */
#include "items/sweep.h"

#include "platform/game_object.h"

void Sweep::RemapRefs(const engine::ObjectMap& map) { map.Remap(posTarget); }

void Sweep::Start() { StartCoroutine(MoveTowardPos(posTarget)); }

engine::Routine Sweep::MoveTowardPos(engine::Ref<engine::GameObject> target) {
    speedMove /= 100;
    while (target && gameObject()->position() != target->position()) {
        const engine::Vector3 at = gameObject()->position();
        const engine::Vector3 to = target->position();
        const float gap = engine::Vector3::Distance(at, to);
        // The last step lands exactly on the target, since the loop ends on equal positions.
        gameObject()->SetPosition(gap <= speedMove ? to : at + (to - at) * (speedMove / gap));
        co_await engine::WaitForFrame{};
    }
    gameObject()->SetActive(false);
}
