/*
 * Runs the cutter's round as a coroutine: it flies to the moving enemies under the scheduler's
 * parent object one after another, damages those it reaches, and returns to the pedestal.
 * GunFinish then hands control back to the pedestal, which starts the next wait.
 */
#include "items/cutter.h"

#include "items/cutter_pedestal.h"
#include "match/enemy.h"
#include "match/wave_scheduler.h"
#include "platform/game_object.h"

void Cutter::RemapRefs(const engine::ObjectMap& map) {
    map.Remap(item8PedestalScript);
    map.Remap(objParentEnemy);
}

void Cutter::Start() {
    if (WaveScheduler::instance) objParentEnemy = WaveScheduler::instance->GetObjParentEnemy();
}

void Cutter::ActionGun() { StartCoroutine(MoveCutEnemy()); }

// Answers the poll of the pedestal's ready clip by passing it back to the pedestal.
void Cutter::CheckForGun() {
    if (item8PedestalScript) item8PedestalScript->CheckForOnItem8();
}

engine::Routine Cutter::MoveCutEnemy() {
    if (WaveScheduler::instance) objParentEnemy = WaveScheduler::instance->GetObjParentEnemy();
    // The child count is read anew on each pass, since enemies can come and go while the flight is
    // suspended.
    for (int i = 0; objParentEnemy && i < objParentEnemy->childCount(); ++i) {
        engine::Ref<engine::GameObject> enemy(objParentEnemy->GetChild(i));
        const Enemy* walker = enemy ? enemy->GetComponent<Enemy>() : nullptr;
        if (walker && walker->isMoving) co_await MoveToTarget(enemy);
    }
    // The pedestal launches the cutter under a pivot, so home is two levels up.
    engine::GameObject* pivot = gameObject()->parent();
    engine::GameObject* pedestal = pivot ? pivot->parent() : nullptr;
    if (pedestal) co_await MoveToTarget(engine::Ref<engine::GameObject>(pedestal));
    GunFinish();
}

engine::Routine Cutter::MoveToTarget(engine::Ref<engine::GameObject> target) {
    while (target && target->activeInHierarchy() &&
           engine::Vector3::Distance2D(gameObject()->position(), target->position()) > kReached) {
        const engine::Vector3 at = gameObject()->position();
        const engine::Vector3 to = target->position();
        const float gap = engine::Vector3::Distance2D(at, to);
        // With a gap of 0.6 and speedMove 0.15 this covers a quarter of the way; a gap within one
        // step lands exactly on the target.
        engine::Vector3 next = gap <= speedMove ? to : at + (to - at) * (speedMove / gap);
        next.z = at.z;
        gameObject()->SetPosition(next);
        co_await engine::WaitForSeconds{0.0001f};
    }
    // The pedestal has no Enemy to hurt, so the flight home can share this routine.
    if (target && target->activeInHierarchy())
        if (auto* enemy = target->GetComponent<Enemy>(); enemy && !enemy->isDead()) enemy->LoseHitPoints(damage);
}

void Cutter::GunFinish() {
    if (engine::GameObject* pivot = gameObject()->parent()) gameObject()->SetPosition(pivot->position());
    if (item8PedestalScript) item8PedestalScript->WhenGunFinish();
}
