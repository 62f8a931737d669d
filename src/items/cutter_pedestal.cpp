/*
 * Runs the pedestal's cycle of waiting, being ready, launching and waiting again. After the wait a
 * looping clip polls for enemies and turns taps on when there are some. A tap swings the cutter to
 * the first enemy on a moving pivot, then Cutter takes over for its round and reports back through
 * WhenGunFinish. isFinishGun is false from launch to return and blocks a second launch.
 */
#include "items/cutter_pedestal.h"

#include <cmath>

#include "audio/sound_manager.h"
#include "items/cutter.h"
#include "match/enemy.h"
#include "match/wave_scheduler.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/player_prefs.h"
#include "platform/random.h"
#include "platform/ray_collider.h"

namespace {

// Stage of the hand hint: 1 or unset means not yet shown, 2 shown, 3 dismissed by a launch.
constexpr const char* kFirstKey = "Item8First";
// The ready clip's loop: how often it asks the cutter whether there is work.
constexpr float kReadyLoopSeconds = 0.5f;

engine::GameObject* EnemyParent() {
    return WaveScheduler::instance ? WaveScheduler::instance->GetObjParentEnemy() : nullptr;
}

bool EnemiesOnField() {
    const engine::GameObject* parent = EnemyParent();
    return parent && parent->childCount() > 0;
}

}  // namespace

void CutterPedestal::RemapRefs(const engine::ObjectMap& map) {
    map.Remap(objHandTutorial);
    map.Remap(traArrow);
    map.Remap(objWaitForGun);
    for (auto& e : efx) map.Remap(e);
    map.Remap(animator);
    map.Remap(audioSource);
    map.Remap(objArrowParent);
}

void CutterPedestal::Start() {
    animator = gameObject()->GetComponent<engine::ClipAnimator>();
    audioSource = gameObject()->GetComponent<engine::AudioSource>();
    StartCoroutine(WaitForGun());
}

Cutter* CutterPedestal::cutter() const { return traArrow ? traArrow->GetComponent<Cutter>() : nullptr; }

void CutterPedestal::SetTapsOn(bool on) {
    if (auto* tap = gameObject()->GetComponent<engine::RayCollider>()) tap->enabled = on;
}

engine::Routine CutterPedestal::WaitForGun() {
    // A wait of zero or less falls back to kShortestWait.
    co_await engine::WaitForSeconds{timeWaitForGun > 0 ? timeWaitForGun : kShortestWait};
    if (animator) animator->SetBool("isWaitFinish", true);
    CheckForGun();
}

void CutterPedestal::AddClips(engine::ClipAnimator& target) {
    engine::AnimationClip ready;
    ready.name = kReadyClip;
    ready.length = kReadyLoopSeconds;
    ready.loop = true;
    // The event sits at the start of a 0.5 s loop, so the poll runs about twice a second. The out
    // clip has no events, so polling rests while it plays.
    ready.events.push_back({0, "WaitForNextGun"});
    engine::AnimationClip out;
    out.name = kOutClip;
    out.loop = true;
    target.clips = {ready, out};
    target.transitions.push_back({"isWaitFinish", 1, kReadyClip});
}

bool CutterPedestal::ReceiveAnimationEvent(const std::string& operation) {
    if (operation == "WaitForNextGun") {
        WaitForNextGun();
    } else if (operation == "CheckForGun") {
        CheckForGun();
    } else {
        return false;
    }
    return true;
}

void CutterPedestal::WaitForNextGun() {
    if (Cutter* c = cutter()) c->CheckForGun();
}

// Reached from the ready clip by way of Cutter::CheckForGun. Without enemies the pedestal goes
// back to its waiting look.
void CutterPedestal::CheckForOnItem8() {
    if (!EnemiesOnField()) {
        CheckWait();
        return;
    }
    if (objWaitForGun) objWaitForGun->SetActive(false);
    SetTapsOn(true);
    OnHand();
}

void CutterPedestal::CheckWait() {
    // An exact comparison works here because WhenGunFinish puts the arrow on the pedestal's own
    // position. While the arrow is elsewhere, nothing is changed.
    if (!traArrow || traArrow->position() != gameObject()->position()) return;
    if (objWaitForGun) objWaitForGun->SetActive(true);
    SetTapsOn(false);
    traArrow->SetActive(true);
}

void CutterPedestal::CheckForGun() {
    if (objWaitForGun) objWaitForGun->SetActive(true);
    SetTapsOn(false);
    if (traArrow) traArrow->SetActive(true);
}

void CutterPedestal::OnHand() {
    // The hint waits for a moment when time is running, and the stored stage keeps it from showing
    // again.
    if (engine::PlayerPrefs::GetInt(kFirstKey, 1) != 1 || engine::Time::timeScale() <= 0) return;
    if (objHandTutorial) objHandTutorial->SetActive(true);
    engine::PlayerPrefs::SetInt(kFirstKey, 2);
}

void CutterPedestal::OffHand() {
    if (engine::PlayerPrefs::GetInt(kFirstKey, 1) != 2) return;
    if (objHandTutorial) objHandTutorial->SetActive(false);
    engine::PlayerPrefs::SetInt(kFirstKey, 3);
}

void CutterPedestal::OnMouseDown() {
    if (!EnemiesOnField()) return;
    if (objWaitForGun) objWaitForGun->SetActive(false);
    engine::GameObject* target = EnemyParent()->GetChild(0);
    const Enemy* enemy = target ? target->GetComponent<Enemy>() : nullptr;
    // A launch needs the arrow on show, the previous round finished and a first enemy that is
    // moving.
    if (!target || !traArrow || !traArrow->activeSelf() || !isFinishGun || !enemy || !enemy->isMoving) return;
    isFinishGun = false;
    if (animator) animator->Play(kOutClip);
    OnMouseDown1(target);
    StartCoroutine(OnEfx());
    if (audioSource) {
        // Set at each launch, so a changed sound setting counts from the next one.
        audioSource->volume = SoundManager::instance && SoundManager::instance->CheckOffSoundNormal() ? 0.0f : 1.0f;
        audioSource->Play();
    }
}

void CutterPedestal::OnMouseDown1(engine::GameObject* target) {
    if (!objArrowParent || !traArrow) return;
    // The pivot goes to the midpoint before the arrow is attached, so turning it swings the arrow
    // in an arc between pedestal and target. A pedestal at (0, 0) and a target at (4, 2) put it at
    // (2, 1).
    objArrowParent->SetPosition((target->position() + gameObject()->position()) * 0.5f);
    traArrow->SetParent(objArrowParent.get());
    traArrow->SetPosition(gameObject()->position());
    SetAngleAndMove(target);
}

// Which way to swing: the side of the target's heading the cutter starts on.
void CutterPedestal::SetAngleAndMove(engine::GameObject* target) {
    const engine::Vector3 t = target->position();
    const Enemy* enemy = target->GetComponent<Enemy>();
    const engine::Vector3 m = enemy ? enemy->GetPointMoveCurrent() : t;
    const float x = traArrow->position().x;
    // Extends the line from the target through its next point to the arrow's x. With the target at
    // (2, 1), its next point at (4, 3) and the arrow at x 0, y is 1 + 2 * -2 / 2 = -1, so
    // direction is -1. A vertical line would divide by zero and uses the target's own y.
    const float y = m.x != t.x ? t.y + (m.y - t.y) * (x - t.x) / (m.x - t.x) : t.y;
    direction = y > 0 ? 1 : -1;
    engine::Log::Info("Direction: " + std::to_string(direction));
    StartCoroutine(Move(engine::Ref<engine::GameObject>(target)));
}

engine::Routine CutterPedestal::Move(engine::Ref<engine::GameObject> target) {
    float s = speedRotate;
    // Scaled by the starting distance, so the first turn is about twice speedRotate from near or
    // far; later turns shrink with the gap.
    if (target) s = speedRotate * 2 / std::max(0.001f, engine::Vector3::Distance2D(traArrow->position(), target->position()));
    float k = 1;
    while (target && target->activeInHierarchy() && traArrow &&
           engine::Vector3::Distance2D(traArrow->position(), target->position()) > Cutter::kReached) {
        // The step grows with k and with a closing gap, which lets the arrow catch an enemy that
        // keeps walking.
        k += 0.1f;
        const engine::Vector3 pedestal = gameObject()->position();
        // Centred again on each pass because the target moves; the arrow is carried along as a
        // child.
        objArrowParent->SetPosition((target->position() + pedestal) * 0.5f);
        const float gap = engine::Vector3::Distance2D(target->position(), traArrow->position());
        objArrowParent->SetLocalRotation(objArrowParent->localRotation() + static_cast<float>(direction) * s * gap);
        const engine::Vector3 at = traArrow->position();
        const float step = speedMove * k / std::max(0.001f, gap);
        const engine::Vector3 p = gap <= step ? target->position() : at + (target->position() - at) * (step / gap);
        // Half the distance from pedestal to target, plus 1: at 4 units apart, reach is 3. Beyond
        // that from both ends the arrow skips the straight step and moves with the pivot alone.
        const float reach = engine::Vector3::Distance2D(objArrowParent->position(), target->position()) + 1;
        if (engine::Vector3::Distance2D(traArrow->position(), target->position()) < reach ||
            engine::Vector3::Distance2D(traArrow->position(), pedestal) < reach)
            traArrow->SetPosition({p.x, p.y, at.z});
        co_await engine::WaitForSeconds{0.0001f};
    }
    // Also runs when the target is lost on the way, since only the end of the cutter's round sets
    // isFinishGun again.
    ActionGun();
}

void CutterPedestal::ActionGun() {
    if (Cutter* c = cutter()) c->ActionGun();
}

void CutterPedestal::WhenGunFinish() {
    if (audioSource) audioSource->Stop();
    isFinishGun = true;
    // Lowered here so that WaitForGun can raise it again and bring back the ready clip.
    if (animator) animator->SetBool("isWaitFinish", false);
    if (traArrow) {
        traArrow->SetActive(false);
        traArrow->SetPosition(gameObject()->position());
    }
    StartCoroutine(WaitForGun());
}

engine::Routine CutterPedestal::OnEfx() {
    OffHand();
    // The trails are all switched off before the first is placed, so each starts afresh at its new
    // spot.
    for (auto& trail : efx) {
        if (trail) trail->SetActive(false);
        co_await engine::WaitForFrame{};
    }
    for (auto& trail : efx) {
        if (!trail || !traArrow) continue;
        // Read for each trail, so that they are strung out along the arrow's flight.
        const engine::Vector3 at = traArrow->position();
        trail->SetPosition({at.x + engine::Random::Range(-rdEfx, rdEfx), at.y + engine::Random::Range(-rdEfx, rdEfx), at.z});
        trail->SetActive(true);
        co_await engine::WaitForSeconds{kTrailGap};
    }
}
