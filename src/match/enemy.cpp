/*
 * Walks a vehicle along a road's point list, takes its damage and handles its death. MoveByList
 * stores the path and starts Walk, which advances an index and reads speedMove afresh at each
 * step, so slows, freezes and death act on the walk through that field and isSlowAll. The trigger
 * handlers pick a reaction by the touching object's name. Damage from hits, burns and special
 * objects passes through LoseHitPoints, which calls Die when the hit points run out. Start must
 * run before damage or slows, since it sets the maximum and the default speed they measure
 * against.
 */
#include "match/enemy.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "audio/sound_manager.h"
#include "gameplay_ui/event_dispatcher.h"
#include "guns/flame_gun.h"
#include "guns/slow_gun.h"
#include "match/game_controller.h"
#include "match/wave_scheduler.h"
#include "platform/collider2d.h"
#include "platform/engine.h"
#include "platform/layer_mask.h"
#include "platform/log.h"
#include "platform/physics2d.h"
#include "progress/game_data.h"

namespace {

constexpr float kDestroyAllDamage = 240000;
constexpr float kItem7Damage = 180000;
constexpr float kSlowWithoutGun = 0.86f;
constexpr float kFreezeSeconds = 8.6f;
constexpr float kHitEffectSeconds = 45;
constexpr float kDeathEffectSeconds = 0.8f;
// Every step of the walk ends with this short wait after the step's own.
constexpr engine::WaitForSeconds kSettle{0.001f};

// Names of the things an enemy reacts to; as views they compare by length first, and most names an
// enemy touches differ in length from all of them.
constexpr std::string_view kSubway = "Subway";
constexpr std::string_view kFlame = "Phun Lua1";
constexpr std::string_view kSlowBeam = "Dan Slow";
constexpr std::string_view kFreeze = "SlowAll";
constexpr std::string_view kDestroyAll = "DesAllEnemy";
constexpr std::string_view kCutter = "item7Gun";

engine::GameObject* ThirdAncestor(engine::GameObject* o) {
    for (int i = 0; i < 3 && o; ++i) o = o->parent();
    return o;
}

void ShowAndHideChildren(engine::GameObject* o, bool shown) {
    o->SetActive(shown);
    if (!shown)
        for (auto* child : o->children()) child->SetActive(false);
}

}  // namespace

void Enemy::RemapRefs(const engine::ObjectMap& map) {
    map.Remap(hitPointsBar);
    for (auto& e : hitEffectStraight) map.Remap(e);
    map.Remap(hitEffectRocket);
    map.Remap(hitEffectSlow);
    map.Remap(hitEffectBurnFire);
    map.Remap(effectWhenDie);
    map.Remap(objectShadow);
    map.Remap(effectSlow);
}

void Enemy::Start() {
    const GameController* game = GameController::instance.get();
    // Maps above 25, the bonus map aside, give half as many hit points again: 25 becomes 37.5, cut
    // to 37 below if levelGcoin adds no factor.
    if (game && game->mapIndex > 25 && game->mapIndex != GameData::GetBonusMapIndex()) hitPoints = hitPoints * 3 * 0.5f;
    if (GameData::levelGcoin == 2 || GameData::levelGcoin == 3) hitPoints *= static_cast<float>(GameData::levelGcoin);
    hitPoints = std::trunc(hitPoints);
    hitPointsMax = hitPoints;
    speedMoveDefault = speedMove;
    if (hitPointsBar) scaleHitPointsBarDefaultX = hitPointsBar->localScale().x;
}

// Keeps pointers to the lists, not copies, and reads both with one index, so headings needs at
// least as many entries as points.
void Enemy::MoveByList(const std::vector<engine::Vector3>& points, const std::vector<float>& headings,
                       float timeDelay, int alarm, float testDevice) {
    positions_ = &points;
    rotationsZ_ = &headings;
    alarmIndex = alarm;
    StartCoroutine(Walk(timeDelay, testDevice));
}

// Path points per step, rounded down: speed 6 at time scale 1 and testDevice 1 gives 6 / 2.3, so
// 2.
int Enemy::StepOf(float testDevice) const {
    return static_cast<int>(speedMove * engine::Time::timeScale() * testDevice / 2.3f);
}

void Enemy::TurnToward(float degrees) {
    // The clamp keeps a long frame from overshooting: at speed 10, a 0.02 second frame turns 0.2
    // of the difference.
    const float t = std::clamp(engine::Time::deltaTime() * speedRotation, 0.0f, 1.0f);
    const float current = gameObject()->rotation();
    const float diff = engine::RemainderOfTurn(degrees - current);
    gameObject()->SetRotation(current + diff * t);
}

engine::Routine Enemy::Walk(float timeDelay, float testDevice) {
    co_await engine::WaitForSeconds{timeWaitBoat};
    const float s0 = speedMove;
    co_await engine::WaitForSeconds{timeDelay};
    if (WaveScheduler* scheduler = WaveScheduler::instance.get()) {
        // The enemy leaves the wave's count when it sets out, not when it dies.
        --scheduler->numberEnemyInWave;
        scheduler->DisplayNumberEnemyInWave();
    }
    if (isBoat) co_await engine::WaitForSeconds{1.68f};
    int i = 0;
    bool alarmed = false;
    for (;;) {
        if (i >= static_cast<int>(positions_->size())) {
            if (hitPoints > 0 && GameController::instance) GameController::instance->SetHealth(-1);
            engine::Object::Destroy(gameObject());
            co_return;
        }
        isMoving = true;
        if (objectShadow) objectShadow->SetPosition(gameObject()->position() - posShadow);
        index = i;
        const int k = StepOf(testDevice);
        if (speedMove * engine::Time::timeScale() == 0 || isSlowAll) {
            // Cancels the advance at the loop's end, so a frozen enemy keeps its place: with a
            // step of 2, index 10 drops to 8 and returns to 10.
            i -= k;
            co_await engine::WaitThen{engine::WaitForFrame{}, kSettle};
        } else {
            gameObject()->SetPosition((*positions_)[static_cast<std::size_t>(i)]);
            TurnToward((*rotationsZ_)[static_cast<std::size_t>(i)] - 90);
            if (!alarmed && i > alarmIndex) {
                alarmed = true;
                if (GameController::instance) GameController::instance->Alarm();
            }
            // At its starting speed the enemy steps once a frame. At another speed the wait sets
            // the pace: speed 3 at normal time scale waits 0.03 seconds between steps.
            if (std::fabs(speedMove - s0) < 0.01f) {
                co_await engine::WaitThen{engine::WaitForFrame{}, kSettle};
            } else {
                co_await engine::WaitThen{engine::WaitForSeconds{0.09f / (speedMove * engine::Time::timeScale())}, kSettle};
            }
        }
        // At least one point per step, since a speed such as 2 can round to 0 and would stall the
        // walk. The bound of 0 matters when a freeze near the start has taken the index below zero
        // and the speed drops during the wait.
        i = std::max(0, i + std::max(1, StepOf(testDevice)));
    }
}

void Enemy::LoseHitPoints(float lostHitPoints) {
    // Die stores a value below kAlreadyDead, so later hits stop here and the reward is paid once.
    if (isDead()) return;
    hitPoints -= lostHitPoints;
    if (hitPointsBar) hitPointsBar->SetActive(true);
    if (hitPoints > 0) {
        if (hitPointsBar) {
            const engine::Vector3 s = hitPointsBar->localScale();
            hitPointsBar->SetLocalScale({scaleHitPointsBarDefaultX * hitPoints / hitPointsMax, s.y, 0});
        }
        return;
    }
    Die();
}

void Enemy::Die() {
    if (EventDispatcher::instance) EventDispatcher::instance->PostEvent(EventID::Achievement, QuestKind::KillEnemy);
    hitPoints = kDeadHitPoints;
    if (hitPointsBar) hitPointsBar->SetLocalScale({0, 0, 0});
    if (!clipEnemyDie.empty() && SoundManager::instance) {
        const int pick = engine::Random::Range(0, static_cast<int>(clipEnemyDie.size()));
        SoundManager::instance->PlaySingle(clipEnemyDie[static_cast<std::size_t>(pick)]);
    }
    if (GameController::instance) GameController::instance->AddMoney(getMoney, true);
    speedMove = 0;
    if (effectWhenDie) {
        effectWhenDie->SetActive(true);
        // Detached so that the effect stays visible when the enemy is deactivated at 0.5 seconds;
        // it is taken back at 0.8.
        effectWhenDie->SetParent(nullptr);
    }
    gameObject()->SetParent(nullptr);
    gameObject()->layer = kLayerDead;
    // Timed calls outlive deactivation: without this the slow checks would run for the rest of the match.
    CancelInvoke(&Enemy::SlowOff);
    CancelInvoke(&Enemy::SetOffIsSlowAll);
    Invoke(&Enemy::DeactivateAfterDeath, 0.5f);
    // The death effect's end hides it; with no animation clips to end it, its length does.
    Invoke(&Enemy::ActiveFalseEffectWhenDie, kDeathEffectSeconds);
}

void Enemy::DeactivateAfterDeath() {
    gameObject()->SetActive(false);
    for (auto* child : gameObject()->children()) child->SetActive(false);
}

void Enemy::ActiveFalseEffectWhenDie() {
    if (!effectWhenDie) return;
    effectWhenDie->SetActive(false);
    effectWhenDie->SetParent(gameObject());
    effectWhenDie->SetPosition(gameObject()->position());
}

void Enemy::EffectWhenHit(int hitKind) {
    engine::GameObject* effect = nullptr;
    if (hitKind == 0) {
        if (hitEffectStraight.empty()) return;
        effect = hitEffectStraight[static_cast<std::size_t>(hitEffectStraightIndex)].get();
        hitEffectStraightIndex = (hitEffectStraightIndex + 1) % static_cast<int>(hitEffectStraight.size());
    } else {
        effect = hitEffectRocket.get();
    }
    if (!effect || effect->activeSelf() || !gameObject()->activeInHierarchy()) return;
    const float dx = engine::Random::Range(-0.1f, 0.1f);
    const float dy = engine::Random::Range(-0.1f, 0.1f);
    effect->SetPosition(gameObject()->position() + engine::Vector3{dx, dy, 0});
    effect->SetActive(true);
    engine::Ref<engine::GameObject> shown(effect);
    // Keyed by the effect's own id, so that hides for different effects stay separate; the Ref
    // covers an effect destroyed within the 45 seconds.
    Invoke(engine::CallKey::Named("HideHit", effect->id().serial), [shown] {
        if (shown) ShowAndHideChildren(shown.get(), false);
    }, kHitEffectSeconds);
}

void Enemy::EffectWhenHit(engine::GameObject* hitEffectObject) {
    if (hitEffectObject && !hitEffectObject->activeSelf() && gameObject()->activeInHierarchy())
        hitEffectObject->SetActive(true);
}

void Enemy::EffectWhenHit(engine::GameObject* hitEffectObject, float hideDelay) {
    EffectWhenHit(hitEffectObject);
    // The handle is kept so that StartBurn can stop this hide when a new burn begins.
    if (hitEffectObject && hitEffectObject->activeSelf()) burnEffect_ = StartCoroutine(HideLater(hitEffectObject, hideDelay));
}

engine::Routine Enemy::HideLater(engine::GameObject* effect, float seconds) {
    engine::Ref<engine::GameObject> target(effect);
    co_await engine::WaitForSeconds{seconds};
    if (target) target->SetActive(false);
}

// Returns the path point halfway between the enemy's index and the end, not the current one: index
// 100 of 400 points gives 250. Before a path is set it returns the enemy's own position.
engine::Vector3 Enemy::GetPointMoveCurrent() const {
    if (!positions_ || positions_->empty()) return gameObject()->position();
    const int count = static_cast<int>(positions_->size());
    const int i = std::min((index + count) / 2, count - 1);
    const engine::Vector3& p = (*positions_)[static_cast<std::size_t>(i)];
    return {p.x, p.y, 0};
}

// Levels 0 and 1 leave the base as it is, since g is -1 and 0. Level 2 gives n = 4 and g = 8, so a
// base of 15 becomes 240, or 960 with Hell Fire.
float Enemy::BurnTick(float base, int level, bool hellFire) {
    const int n = static_cast<int>(level * 1.5) + 1;
    const int g = n * n - 2 * n;
    const float tick = base * (g > 0 ? 2.0f * static_cast<float>(g) : 1.0f);
    return hellFire ? tick * 4 : tick;
}

void Enemy::StartBurn(engine::GameObject* flame) {
    // A hide left from the previous burn would switch the new effect off early, so it is stopped
    // and the effect restarted.
    if (burnEffect_ && engine::Engine::Get().routines().Running(burnEffect_.id)) {
        StopCoroutine(burnEffect_);
        if (hitEffectBurnFire) hitEffectBurnFire->SetActive(false);
    }
    EffectWhenHit(hitEffectBurnFire.get(), timeBurn);
    CancelInvoke(&Enemy::CancelBurnFire);
    Invoke(&Enemy::CancelBurnFire, timeBurn);
    engine::GameObject* gunObject = ThirdAncestor(flame);
    const auto* gun = gunObject ? gunObject->GetComponent<FlameGun>() : nullptr;
    damageBurnFire = gun ? BurnTick(multiplierDamageBurnFire, gun->levelIndex, gun->isHellFiring) : multiplierDamageBurnFire;
    CancelInvoke(&Enemy::BurnFire);
    // With timeBurn at 3 the ticks fall at 0.8, 1.3, 1.8, 2.3 and 2.8 seconds before
    // CancelBurnFire ends them. A new touch restarts the count.
    InvokeRepeating(&Enemy::BurnFire, 0.8f, 0.5f);
}

void Enemy::BurnFire() { LoseHitPoints(damageBurnFire); }

void Enemy::CancelBurnFire() { CancelInvoke(&Enemy::BurnFire); }

namespace {
float SlowOfBeam(engine::GameObject* beam) {
    engine::GameObject* gunObject = ThirdAncestor(beam);
    const auto* gun = gunObject ? gunObject->GetComponent<SlowGun>() : nullptr;
    return gun ? gun->damageSlow : kSlowWithoutGun;
}
}  // namespace

void Enemy::SlowBy(float amount) {
    // A slow must never stop an enemy for good or send it backwards.
    speedMove = std::max(speedMove - amount, speedMoveDefault * kSlowFloor);
}

void Enemy::SlowEnter(engine::GameObject* beam) {
    damageSlow = damageSlowCurrent = SlowOfBeam(beam);
    isSpeedHellfire = false;
    // Leaving a beam has no trigger branch of its own, so SlowOff polls for it twice a second.
    InvokeRepeating(&Enemy::SlowOff, 0.5f, 0.5f);
}

void Enemy::SlowStay(engine::GameObject* beam) {
    damageSlow = SlowOfBeam(beam);
    if (!effectSlow) EffectWhenHit(hitEffectSlow.get());
    // Exact equality means no slow is in force, so the slow is taken off once and not on each
    // contact.
    if (speedMove == speedMoveDefault) {
        SlowBy(damageSlow);
    } else if (std::fabs(damageSlow - 2 * damageSlowCurrent) < 0.01f && !isSpeedHellfire) {
        // A slow twice the entry value marks Hell Fire. With default 6 and slow 1, speed goes 6,
        // 5, then 4, and the branch below brings it back to 5 when the slow returns to 1.
        const float before = speedMove;
        SlowBy(damageSlowCurrent);
        speedTakenByHellfire = before - speedMove;
        isSpeedHellfire = true;
        engine::Log::Info("Hellfire " + std::to_string(speedMove));
    } else if (isSpeedHellfire && std::fabs(damageSlow - damageSlowCurrent) < 0.01f) {
        isSpeedHellfire = false;
        speedMove = std::min(speedMove + speedTakenByHellfire, speedMoveDefault);
    }
}

void Enemy::HideSlowEffects() {
    if (effectSlow) {
        effectSlow->SetActive(false);
        effectSlow.Reset();
    }
    if (hitEffectSlow && hitEffectSlow->activeSelf()) hitEffectSlow->SetActive(false);
}

void Enemy::SlowOff() {
    const engine::Vector3 p = gameObject()->position();
    // Something on the Slow layer is still within 0.1 of the enemy, so the slow stays until a
    // later check.
    if (engine::Engine::Get().physics().OverlapCircle({p.x, p.y, 0}, 0.1f, engine::LayerMask::GetMask("Slow"))) return;
    speedMove = speedMoveDefault;
    HideSlowEffects();
}

void Enemy::SetOffIsSlowAll() {
    isSlowAll = false;
    // If a beam still holds the enemy, its next SlowStay sees the default speed and applies the
    // slow again.
    speedMove = speedMoveDefault;
    HideSlowEffects();
}

void Enemy::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject* o = other.gameObject();
    const std::string& name = o->name();
    if (name == kSubway) {
        if (checkTargetNullCallback) {
            // Copied and cleared before the call, so it runs once and a callback set during the
            // call is not wiped out.
            const engine::BoundCall callback = checkTargetNullCallback;
            checkTargetNullCallback = {};
            callback();
        }
        // Until OnTriggerExit2D puts both back, searches by the Enemy tag or layer pass this enemy
        // over.
        gameObject()->tag = "Untagged";
        gameObject()->layer = 0;
    } else if (name == kFlame) {
        StartBurn(o);
    } else if (name == kSlowBeam) {
        SlowEnter(o);
        SlowStay(o);
    } else if (name == kFreeze) {
        isSlowAll = true;
        if (!effectSlow) EffectWhenHit(hitEffectSlow.get());
        // One end for all freezes: the latest one's, so an earlier end cannot cut a later freeze short.
        CancelInvoke(&Enemy::SetOffIsSlowAll);
        Invoke(&Enemy::SetOffIsSlowAll, kFreezeSeconds);
    } else if (name == kDestroyAll) {
        LoseHitPoints(kDestroyAllDamage);
    } else if (name.find(kCutter) != std::string::npos) {
        LoseHitPoints(kItem7Damage);
    }
}

void Enemy::OnTriggerStay2D(engine::Collider2D& other) {
    if (other.gameObject()->name() == kSlowBeam) SlowStay(other.gameObject());
}

void Enemy::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.gameObject()->name() != kSubway) return;
    gameObject()->tag = "Enemy";
    gameObject()->layer = kLayerEnemy;
}
