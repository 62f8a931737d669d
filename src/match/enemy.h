#pragma once

#include <functional>
#include <vector>

#include "platform/audio_clip.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/object_ref.h"

// One enemy vehicle: walks its path's points, costs a health point at the base, takes damage,
// pays its reward on death and reacts to the special objects it touches.
class Enemy : public engine::Behaviour<Enemy> {
public:
    static constexpr int kLayerEnemy = 8;
    static constexpr int kLayerDead = 12;
    static constexpr float kDeadHeart = -10000009.0f;
    static constexpr float kAlreadyDead = -10000000.0f;
    // Slows never take an enemy below this share of its default speed.
    static constexpr float kSlowFloor = 0.1f;

    std::function<void()> dele_CheckTargetNull;
    float speedMove = 6;
    float speedRotation = 10;
    float timeWaiteBoat = 0;
    float heart = 100;
    bool isBoat = false;
    int getMoney = 10;
    float timeBurn = 3;
    engine::Ref<engine::GameObject> heartObject;
    std::vector<engine::AudioClipHandle> clipEnemyDie;
    std::vector<engine::Ref<engine::GameObject>> efxCartrigdedStraight;
    engine::Ref<engine::GameObject> efxCartrigdedRocket, efxCartrigdedSlow, efxCartrigdedBurnFire, efxWhenDie;
    engine::Vector3 posShadow;
    engine::Ref<engine::GameObject> objectShadow;
    bool isSlowAll = false;
    float scaleHeartDefaultX = 1;
    float heartMax = 0;
    float speedMoveDefault = 0;
    int alarmIndex = 0;
    int index = 0;
    bool isMoving = false;
    engine::Ref<engine::GameObject> effectSlow;
    int efxStraightIndex = 0;
    float multileDamageBurnFire = 15;
    float damageBurnFire = 15;
    float damageSlow = 0, damageSlowCurrent = 0;
    bool isSpeedHellfire = false;

    void Start() override;
    void RemapRefs(const engine::ObjectMap& map) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    void LossHeartEnemy(float lossHeart);
    void EffectWhenCatrigded(int stypeCatrigded);
    void EffectWhenCatrigded(engine::GameObject* objEfxCatrigded);
    void EffectWhenCatrigded(engine::GameObject* objEfxCatrigded, float timeDes);
    engine::Vector3 GetPointMoveCurrent() const;
    // Starts the walk along a path whose lists outlive the enemy (the road network keeps them).
    void MoveByList(const std::vector<engine::Vector3>& pos_Lis, const std::vector<float>& rotateZ_lis,
                    float timeDelay, int alarmIndex, float testDevice);
    void ActiveFalseEfxWhenDie();

    bool isDead() const { return heart <= kAlreadyDead; }
    int pointCount() const { return pos_Lis_ ? static_cast<int>(pos_Lis_->size()) : 0; }
    // The path's point list the enemy walks (owned by the road network), or none before release.
    const std::vector<engine::Vector3>* walkPath() const { return pos_Lis_; }
    // Burn damage per tick for a burn gun of this in-match level.
    static float BurnTick(float base, int level, bool hellFire);

private:
    engine::Routine Walk(float timeDelay, float testDevice);
    int StepOf(float testDevice) const;
    void TurnToward(float degrees);
    void Die();
    void DeactivateAfterDeath();
    void BurnFire();
    void CancleBurnFire();
    void StartBurn(engine::GameObject* flame);
    void SlowEnter(engine::GameObject* beam);
    void SlowStay(engine::GameObject* beam);
    void SlowOff();
    void SetOffIsSlowAll();
    void HideSlowEffects();
    void SlowBy(float amount);
    engine::Routine HideLater(engine::GameObject* effect, float seconds);

    const std::vector<engine::Vector3>* pos_Lis_ = nullptr;
    const std::vector<float>* rotateZ_lis_ = nullptr;
    engine::RoutineHandle efxBurn_;
};
