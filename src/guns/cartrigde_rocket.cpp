/*
 * Guides a homing shell: Update chases the target, deals damage on contact, and looks for a new
 * enemy when the target is lost or dead. MoveToTarget keeps targetDiedPosition current, so the
 * search starts where the old target last stood. After a retarget the shell turns smoothly until
 * it faces the new enemy; otherwise it snaps to the bearing. DestroyThis deactivates the shell
 * rather than destroying it.
 */
#include "guns/cartrigde_rocket.h"

#include <algorithm>
#include <cmath>

#include "audio/sound_manager.h"
#include "match/enemy.h"
#include "platform/collider2d.h"
#include "platform/engine.h"
#include "platform/physics2d.h"

namespace {

constexpr float kAliveHeart = 0.001f;
// A smooth turn ends once the heading is this close to the bearing.
constexpr float kOnBearing = 1.0f;

Enemy* EnemyOf(const engine::GameObject* o) { return o ? o->GetComponent<Enemy>() : nullptr; }

// Zero is straight up: a point directly to the right gives 0 - 90 = -90.
float BearingTo(const engine::Vector3& from, const engine::Vector3& to) {
    return std::atan2(to.y - from.y, to.x - from.x) / engine::kDegToRad - 90;
}

}  // namespace

void CartrigdeRocket::RemapRefs(const engine::ObjectMap& map) {
    map.Remap(targetObject);
    map.Remap(objChild);
}

void CartrigdeRocket::Start() {
    isSmootRotaTarget = false;
    nameLayerEnemy = engine::LayerMask::GetMask("Enemy");
}

void CartrigdeRocket::Update() {
    Enemy* enemy = EnemyOf(targetObject.get());
    if (enemy && enemy->heart > kAliveHeart) {
        MoveToTarget(targetObject.get());
        // Set on every chasing step, so a newly chosen enemy gets it too; the Ref test covers a
        // shell that is gone.
        enemy->dele_CheckTargetNull = [self = engine::Ref<CartrigdeRocket>(this)] {
            if (self) self->TargetNull();
        };
        if (engine::Vector3::Distance2D(gameObject()->position(), targetObject->position()) < kHitDistance) {
            CallSoundSingle(clip);
            enemy->LossHeartEnemy(damage);
            enemy->EffectWhenCatrigded(1);
            DestroyThis();
        }
        return;
    }
    // There is no movement in this step; the chase resumes on the next Update if an enemy was
    // found.
    targetObject.Reset(ChoseTartgetNearest(targetDiedPosition));
    if (!targetObject || !targetObject->activeInHierarchy()) DestroyThis();
}

void CartrigdeRocket::TargetNull() { targetObject.Reset(); }

engine::GameObject* CartrigdeRocket::ChoseTartgetNearest(const engine::Vector3& objectOrigin) {
    isSmootRotaTarget = true;
    const auto found = engine::Engine::Get().physics().OverlapCircleAll(objectOrigin, kRetargetRadius, nameLayerEnemy);
    engine::GameObject* best = nullptr;
    float bestDistance = 0;
    for (engine::Collider2D* collider : found) {
        engine::GameObject* o = collider->gameObject();
        const Enemy* enemy = EnemyOf(o);
        if (!enemy || enemy->heart <= kAliveHeart) continue;
        const float d = engine::Vector3::Distance2D(objectOrigin, o->position());
        // The comparison is strict: at equal distance the first enemy found stays.
        if (!best || d < bestDistance) {
            best = o;
            bestDistance = d;
        }
    }
    return best;
}

void CartrigdeRocket::StepForward() {
    engine::GameObject* self = gameObject();
    const engine::Vector3 up = engine::RotateZ({0, 1, 0}, self->rotation());
    self->SetPosition(self->position() + up * (speedMove * engine::Time::deltaTime()));
}

void CartrigdeRocket::MoveToTarget(engine::GameObject* target) {
    engine::GameObject* self = gameObject();
    targetDiedPosition = target->position();
    StepForward();
    const float a = BearingTo(self->position(), targetDiedPosition);
    if (!isSmootRotaTarget) {
        self->SetRotation(a);
        return;
    }
    const float t = std::clamp(engine::Time::deltaTime() * speedRotation, 0.0f, 1.0f);
    // Takes the shorter way round: from heading 350 to bearing 10 the difference is 20, not -340.
    // With t at 0.25 the turn is 5 and 15 remain, so smoothing continues.
    const float diff = std::remainder(a - self->rotation(), 360.0f);
    self->SetRotation(self->rotation() + diff * t);
    if (std::fabs(diff * (1 - t)) < kOnBearing) isSmootRotaTarget = false;
}

void CartrigdeRocket::DestroyThis() {
    isSmootRotaTarget = false;
    engine::GameObject* self = gameObject();
    if (!objChild && self->childCount() > 0) objChild = self->GetChild(0);
    // The child leaves before the shell is switched off, so it can stay visible for the 0.3
    // seconds until PosChild takes it back.
    if (objChild) objChild->SetParent(nullptr);
    Invoke(&CartrigdeRocket::PosChild, 0.3f);
    if (self->parent()) self->SetPosition(self->parent()->position());
    self->SetActive(false);
}

void CartrigdeRocket::PosChild() {
    if (!objChild) return;
    objChild->SetParent(gameObject());
    objChild->SetPosition(gameObject()->position());
    objChild->SetActive(true);
}

void CartrigdeRocket::CallSoundSingle(const engine::AudioClipHandle& ac) {
    if (SoundManager::instan && ac) SoundManager::instan->PlaySingle(ac);
}
