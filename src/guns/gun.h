/*
 * Declares the state and operations shared by field guns. A derived kind fills the per-level
 * tables, calls CommonGunUpdate and ChooseFeature from its own frame update, and shoots while
 * isFire is set. The virtual methods let a kind replace the boost or react to menu and tutorial
 * events, while targeting and upgrading stay the same for all kinds. Much of the state is public,
 * so outside code can change it between frames.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio_clip.h"
#include "platform/camera.h"
#include "platform/collider2d.h"
#include "platform/component.h"
#include "platform/drawing_components.h"
#include "platform/layer_mask.h"
#include "platform/math.h"
#include "platform/object_ref.h"
#include "tutorial/tutorial_step.h"

// levelIndex runs from 0 to 4. UpLevel has the last upgradable index written out as 3, and the
// roster rows hold five entries, so a change here must be carried over to both.
inline constexpr int kGunLevels = 5;

template <class T>
using PerLevel = std::array<T, kGunLevels>;

// The common base of every field gun: paying for itself, finding and tracking a target, the
// timed upgrade through five levels, the sale, the Hell Fire boost, selection and the gun menu,
// and riding on moving land. A kind adds only how it shoots once locked on.
class Gun : public engine::Component {
public:
    std::string name;
    // A copy of the current level's table entry for the menu, as is moneyUpLevel. Payments read
    // the tables themselves.
    int priceSell = 0;
    int moneyUpLevel = 0;
    // The charge as a percentage. The boost can be started from 100, and the value lags one behind
    // the counter hellFirePercent.
    int hellFire = 0;
    std::string nameTargetOldRotate = "TargetNearest";
    int levelIndex = 0;
    static inline int gunIndexStatic = 0;
    int gunIndex = 0;
    engine::AudioClipHandle clipFire;
    engine::AudioClipHandle clipUpLevel, clipUpComplete, clipHellFire, clipButtonTargetNearest,
        clipButtonTargetStrongest, clipButtonTargetWeakest, clipButtonSell;
    float speedRotation = 360;
    PerLevel<int> priceSellEachLevel{};
    // Entry i is the price of going from level i to i + 1. Entry 0 is also charged when the gun is
    // placed.
    PerLevel<int> moneyUpEachLevel{};
    PerLevel<float> damagePerLevel{};
    PerLevel<float> sphereGunPerLevel{};
    PerLevel<float> timeUpEachLevel{};
    PerLevel<float> timeHellfire{};
    float timeHoldHellfire = 10;
    // Must not be zero or change during a boost, because the boost is undone by dividing by it.
    float multiDamageHellfire = 2;
    engine::Ref<engine::GameObject> effectUpgrade;
    engine::Ref<engine::GameObject> sphereFire;
    engine::Ref<engine::GameObject> objectPictureHellFire;
    engine::Ref<engine::GameObject> objHellfire;
    PerLevel<engine::Ref<engine::GameObject>> gunObjects;
    PerLevel<engine::Ref<engine::GameObject>> rotatingParts;
    PerLevel<engine::Ref<engine::GameObject>> gunShadow;
    engine::LayerMask enemyLayerMask = engine::LayerMask::GetMask("Enemy");
    engine::Ref<engine::Text> upgradePercentText;
    // The result of the latest search. An entry can become null when its collider goes away, so
    // the loops test each one.
    std::vector<engine::Ref<engine::Collider2D>> ListEnemyCollider;
    PerLevel<engine::Vector3> posShadow{};
    engine::Ref<engine::Camera> cameraButton, cameraZoomMove;
    // Counts guns on the tutorial map alone; when a sale brings it to zero, the tutorial is told.
    static inline int numberGunCurrent = 0;
    bool isHellFiring = false;
    float holdHellfire = 0;
    int hellFirePercent = 0;
    bool isUpgrading = false;
    engine::Ref<engine::GameObject> obj_LandToPut, obj_Distance;
    PerLevel<engine::Ref<engine::GameObject>> arrayObj_Shadow;
    float epsilon = 0.01f;
    float distancePlusSphereGunToRotate = 0.86f;
    // Resetting this is how the mode buttons, an upgrade and the subway notice make the gun search
    // again.
    engine::Ref<engine::GameObject> targetToFire;
    // Within Gun, RotationFix is the one place that sets this to true.
    bool isFire = false;
    bool isTypeRotation = false;
    engine::Ref<engine::GameObject> targetRotationOld;
    // While false, ChooseFeature ignores taps, so guns that are not selected do not react to the
    // shared menu's buttons.
    bool isChosen = false;
    std::string textFieldItem6 = "Hell Fire";
    engine::RoutineHandle updateParameterRoutine;

    void RemapRefs(const engine::ObjectMap& map) override;

    // Virtual operations, in slot order.
    void Start() override;
    virtual void HellFire();
    virtual void HellFireStart();
    virtual void Fire();
    void OnMouseDown() override;
    virtual void ChooseItem6() {}
    virtual void WhenClickFireItem6() {}
    virtual void FiredItem6(int perLoad);
    // Called on the tutorial map when the player upgrades, starts Hell Fire or picks the
    // weakest-target mode. It does nothing unless a kind overrides it.
    virtual void UpgradeTutorial(TutorialStep) {}

    // Targeting and aiming, once a frame.
    void CommonGunUpdate();
    engine::GameObject* ChooseTarget(const std::string& modeName);
    void ListEnemy();
    engine::GameObject* TargetNearest();
    engine::GameObject* TargetWeak();
    engine::GameObject* TargetStrong();
    engine::GameObject* CheckHitPointsTargetEnemy(engine::GameObject* enemy) const;
    bool IsTargetInSights(float dis) const;
    void Rotation(engine::GameObject* target);
    bool SmoothRotation(engine::GameObject* target);
    bool RotationFix(engine::GameObject* target);
    bool CheckEnemy();
    void OnOffAnimationGun(std::string_view on);
    void LoseHitPointsTarget(float damage, engine::GameObject* enemy, int effect);
    void LoseHitPointsTarget(float damage, engine::GameObject* enemy);
    void targetInSubway();

    // Upgrade and sale.
    void UpLevel();
    void UpgradeGun();
    void Sell();
    void SellGun();

    // Hell Fire.
    void HoldHellfire();
    void HellFireReset();
    void ChooseHellFire();

    // Target modes.
    void ChooseTargetNearest();
    void ChooseTargetStrongest();
    void ChooseTargetWeakest();

    // Selection and the gun menu.
    void ClickTutorial();
    void ChooseFeature();
    void StopUpdateParameter();
    void StopParameterUpdateTutorial();
    void OnOffSphereFire(bool on);
    void PaintColorTarget(engine::Text* textColor);
    void SphereFire();
    void SetPosToBonus();
    void CallSoundSingle(const engine::AudioClipHandle& c);

    // Null when the current level has no turning part, so callers test the result.
    engine::GameObject* barrel() const { return rotatingParts[static_cast<std::size_t>(levelIndex)].get(); }

protected:
    Gun() = default;
    // Protected, so a gun can be copied as part of its own kind but not sliced into a bare Gun.
    Gun(const Gun&) = default;

    // The damage and range tables of kind `indexGun` from the roster and its permanent level.
    void FillTablesFromRoster(int indexGun);
    // The item cannon answers taps during its own lesson; field guns do not.
    virtual bool IsItemCannon() const { return false; }

private:
    engine::Routine TimeDelayUpgrade();
    engine::Routine HellFirePercent();
    engine::Routine UpdateParameter();
    void Select();
    void FinishUpgrade();
    void ChangeBody(int from, int to);
    void ActOnMenuButton(const std::string& button);
    void ActOnWorldTap();
    void ChooseMode(const char* mode, const engine::AudioClipHandle& clip, engine::Text* label);
    engine::GameObject* ByHitPoints(bool weakest);
    float DistanceTo(const engine::GameObject* o) const;

    // The running charge, kept so that HellFireStart and HellFireReset can stop it before starting
    // another.
    engine::RoutineHandle charge_;
    bool bonusAnchored_ = false;
};
