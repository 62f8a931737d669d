/*
 * One coroutine, started in Start, carries the bomb from fuse to switch-off. Each step of its loop
 * asks physics again who is in range, so enemies that walk in between steps are hit too. The
 * effect object is handled apart from the bomb and hidden later by a timed call.
 */
#include "items/growing_bomb.h"

#include "audio/sound_manager.h"
#include "match/enemy.h"
#include "platform/engine.h"
#include "platform/physics2d.h"

void GrowingBomb::RemapRefs(const engine::ObjectMap& map) {
    map.Remap(objEfx);
    map.Remap(pictureBom);
}

void GrowingBomb::Start() {
    // Detached so that switching the bomb off in SetOff does not hide the effect with it.
    if (objEfx) objEfx->SetParent(nullptr);
    StartCoroutine(ActionBomb());
}

engine::Routine GrowingBomb::ActionBomb() {
    if (pictureBom) {
        const engine::Vector3 s = pictureBom->localScale();
        pictureBom->SetLocalScale({s.x - minusScale, s.y - minusScale, s.z});
    }
    co_await engine::WaitForSeconds{kFuseSeconds};
    if (SoundManager::instance && clipBombEfx) SoundManager::instance->PlaySingle(clipBombEfx);
    float radius = kFirstRadius;
    if (objEfx) {
        objEfx->SetPosition(gameObject()->position());
        objEfx->SetActive(true);
    }
    // With the defaults the blast strikes at 0.1, 0.4 and 0.7, and 1.0 ends the loop; an enemy
    // first reached at 0.4 is hurt twice. disStep must be above zero for the loop to end.
    while (radius < radiusMax) {
        BlastStep(radius);
        co_await engine::WaitForSeconds{timeWaitStep};
        radius += disStep;
    }
    Invoke(&GrowingBomb::SetActiveObjEfx, kEffectSeconds);
    SetOff();
}

void GrowingBomb::BlastStep(float radius) {
    const auto found = engine::Engine::Get().physics().OverlapCircleAll(gameObject()->position(), radius, layerEnemy);
    enemies.assign(found.begin(), found.end());
    for (const auto& collider : enemies)
        if (collider)
            if (auto* enemy = collider->gameObject()->GetComponent<Enemy>()) enemy->LoseHitPoints(damage);
}

void GrowingBomb::SetActiveObjEfx() {
    if (objEfx) objEfx->SetActive(false);
}

void GrowingBomb::SetOff() { gameObject()->SetActive(false); }
