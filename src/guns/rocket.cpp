/*
 * Flies a homing rocket frame by frame: an update either steps towards a living target and deals
 * damage on contact, or searches for another enemy round the place where the last one was seen.
 * The heading snaps to the first target, but turns gradually after a change of target. A spent
 * rocket is moved to its parent and deactivated rather than deleted, so RocketGun can set its
 * target, speed and damage and launch it again.
 */
#include "guns/rocket.h"

#include <algorithm>
#include <cmath>

#include "audio/sound_manager.h"
#include "match/enemy.h"
#include "platform/collider2d.h"
#include "platform/engine.h"
#include "platform/physics2d.h"

namespace {

constexpr float kAliveHitPoints = 0.001f;
// A smooth turn ends once the heading is this close to the bearing.
constexpr float kOnBearing = 1.0f;

Enemy* EnemyOf(const engine::GameObject* o) { return o ? o->GetComponent<Enemy>() : nullptr; }

// Rotation 0 points up while atan2 measures from the x axis, hence the 90 degrees taken off: a
// target straight to the right gives 0 - 90 = -90.
float BearingTo(const engine::Vector3& from, const engine::Vector3& to) {
    return std::atan2(to.y - from.y, to.x - from.x) / engine::kDegToRad - 90;
}

}  // namespace

void Rocket::RemapRefs(const engine::ObjectMap& map) {
    map.Remap(targetObject);
    map.Remap(objChild);
}

void Rocket::Start() {
    isSmoothRotateTarget = false;
    nameLayerEnemy = engine::LayerMask::GetMask("Enemy");
}

void Rocket::Update() {
    Enemy* enemy = EnemyOf(targetObject.get());
    if (enemy && enemy->hitPoints > kAliveHitPoints) {
        MoveToTarget(targetObject.get());
        // The callback holds a Ref and tests it, because the enemy may outlive this rocket.
        enemy->checkTargetNullCallback = [self = engine::Ref<Rocket>(this)] {
            if (self) self->TargetNull();
        };
        if (engine::Vector3::Distance2D(gameObject()->position(), targetObject->position()) < kHitDistance) {
            CallSoundSingle(clip);
            enemy->LoseHitPoints(damage);
            enemy->EffectWhenHit(1);
            DestroyThis();
        }
        return;
    }
    // Only picks the new target; flight towards it starts with the next update.
    targetObject.Reset(ChooseTargetNearest(targetDiedPosition));
    if (!targetObject || !targetObject->activeInHierarchy()) DestroyThis();
}

void Rocket::TargetNull() { targetObject.Reset(); }

engine::GameObject* Rocket::ChooseTargetNearest(const engine::Vector3& objectOrigin) {
    isSmoothRotateTarget = true;
    // One search list for every rocket: they search one at a time.
    static std::vector<engine::Collider2D*> found;
    engine::Engine::Get().physics().OverlapCircleAll(objectOrigin, kRetargetRadius, nameLayerEnemy, found);
    engine::GameObject* best = nullptr;
    float bestDistance = 0;
    for (engine::Collider2D* collider : found) {
        engine::GameObject* o = collider->gameObject();
        const Enemy* enemy = EnemyOf(o);
        if (!enemy || enemy->hitPoints <= kAliveHitPoints) continue;
        const float d = engine::Vector3::Distance2D(objectOrigin, o->position());
        if (!best || d < bestDistance) {
            best = o;
            bestDistance = d;
        }
    }
    return best;
}

void Rocket::StepForward() {
    engine::GameObject* self = gameObject();
    const engine::Vector3 up = engine::RotateZ({0, 1, 0}, self->rotation());
    self->SetPosition(self->position() + up * (speedMove * engine::Time::deltaTime()));
}

// Steps along the heading of the previous frame first, then turns. The target's position is stored
// each time because the search after its loss starts from there.
void Rocket::MoveToTarget(engine::GameObject* target) {
    engine::GameObject* self = gameObject();
    targetDiedPosition = target->position();
    StepForward();
    const float a = BearingTo(self->position(), targetDiedPosition);
    if (!isSmoothRotateTarget) {
        self->SetRotation(a);
        return;
    }
    // At speedRotation 10 and a 0.02 s frame t is 0.2, so a 90 degree error shrinks to 72. The
    // clamp keeps a long frame from turning past the target.
    const float t = std::clamp(engine::Time::deltaTime() * speedRotation, 0.0f, 1.0f);
    const float diff = engine::RemainderOfTurn(a - self->rotation());
    self->SetRotation(self->rotation() + diff * t);
    if (std::fabs(diff * (1 - t)) < kOnBearing) isSmoothRotateTarget = false;
}

void Rocket::DestroyThis() {
    isSmoothRotateTarget = false;
    engine::GameObject* self = gameObject();
    if (!objChild && self->childCount() > 0) objChild = self->GetChild(0);
    // Detached before the rocket moves, so the child stays at the point of impact until PosChild
    // fetches it back 0.3 s later.
    if (objChild) objChild->SetParent(nullptr);
    Invoke(&Rocket::PosChild, 0.3f);
    if (self->parent()) self->SetPosition(self->parent()->position());
    self->SetActive(false);
}

void Rocket::PosChild() {
    if (!objChild) return;
    objChild->SetParent(gameObject());
    objChild->SetPosition(gameObject()->position());
    objChild->SetActive(true);
}

void Rocket::CallSoundSingle(const engine::AudioClipHandle& ac) {
    if (SoundManager::instance && ac) SoundManager::instance->PlaySingle(ac);
}
