#pragma once

#include <vector>

#include "platform/audio_clip.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/object_ref.h"

// One enemy vehicle: walks its path's points, costs a health point at the base, takes damage,
// pays its reward on death and reacts to the special objects it touches.
class Enemy : public engine::Behaviour<Enemy> {
    // The path's lists (owned by the road network), first with what each step of the walk reads.
    const std::vector<engine::Vector3>* positions_ = nullptr;
    const std::vector<float>* rotationsZ_ = nullptr;

public:
    static constexpr int kLayerEnemy = 8;
    static constexpr int kLayerDead = 12;
    static constexpr float kDeadHitPoints = -10000009.0f;
    static constexpr float kAlreadyDead = -10000000.0f;
    // Slows never take an enemy below this share of its default speed.
    static constexpr float kSlowFloor = 0.1f;

    // What each step of the walk reads comes first, together, after the path.
    float speedMove = 6;
    float speedRotation = 10;
    float hitPoints = 100;
    bool isSlowAll = false;
    bool isMoving = false;
    bool isSpeedHellfire = false;
    int alarmIndex = 0;
    int index = 0;
    engine::Vector3 posShadow;
    engine::Ref<engine::GameObject> objectShadow;
    // Then, together, what a slow beam's touch and the end of a slow read every time.
    float speedMoveDefault = 0;
    float damageSlow = 0, damageSlowCurrent = 0;
    // The speed the Hell Fire slow really took off: less than its amount where the floor clipped it.
    float speedTakenByHellfire = 0;
    engine::Ref<engine::GameObject> effectSlow, hitEffectSlow;
    engine::BoundCall checkTargetNullCallback;
    float timeWaitBoat = 0;
    bool isBoat = false;
    int getMoney = 10;
    float timeBurn = 3;
    engine::Ref<engine::GameObject> hitPointsBar;
    std::vector<engine::AudioClipHandle> clipEnemyDie;
    std::vector<engine::Ref<engine::GameObject>> hitEffectStraight;
    engine::Ref<engine::GameObject> hitEffectRocket, hitEffectBurnFire, effectWhenDie;
    float scaleHitPointsBarDefaultX = 1;
    float hitPointsMax = 0;
    int hitEffectStraightIndex = 0;
    float multiplierDamageBurnFire = 15;
    float damageBurnFire = 15;

    void Start() override;
    void RemapRefs(const engine::ObjectMap& map) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    void LoseHitPoints(float lostHitPoints);
    void EffectWhenHit(int hitKind);
    void EffectWhenHit(engine::GameObject* hitEffectObject);
    void EffectWhenHit(engine::GameObject* hitEffectObject, float hideDelay);
    engine::Vector3 GetPointMoveCurrent() const;
    // Starts the walk along a path whose lists outlive the enemy (the road network keeps them).
    void MoveByList(const std::vector<engine::Vector3>& positions, const std::vector<float>& rotationsZ,
                    float timeDelay, int alarmIndex, float testDevice);
    void ActiveFalseEffectWhenDie();

    bool isDead() const { return hitPoints <= kAlreadyDead; }
    int pointCount() const { return positions_ ? static_cast<int>(positions_->size()) : 0; }
    // The path's point list the enemy walks (owned by the road network), or none before release.
    const std::vector<engine::Vector3>* walkPath() const { return positions_; }
    // Burn damage per tick for a burn gun of this in-match level.
    static float BurnTick(float base, int level, bool hellFire);

private:
    engine::Routine Walk(float timeDelay, float testDevice);
    int StepOf(float testDevice) const;
    void TurnToward(float degrees);
    void Die();
    void DeactivateAfterDeath();
    void BurnFire();
    void CancelBurnFire();
    void StartBurn(engine::GameObject* flame);
    void SlowEnter(engine::GameObject* beam);
    void SlowStay(engine::GameObject* beam);
    void SlowOff();
    void SetOffIsSlowAll();
    void HideSlowEffects();
    void SlowBy(float amount);
    engine::Routine HideLater(engine::GameObject* effect, float seconds);

    engine::RoutineHandle burnEffect_;
};
