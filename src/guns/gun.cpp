/*
 * Runs a field gun from placement to sale. Each frame CommonGunUpdate keeps or replaces
 * targetToFire and turns the barrel through Rotation, which raises isFire once the aim is locked,
 * ready for a derived kind to shoot. Timed work runs in coroutines: one counts an upgrade to 100
 * and then raises levelIndex, one charges Hell Fire, and one feeds the menu while the gun is
 * chosen. levelIndex picks the entry in the per-level tables, so damage, range, barrel and shadow
 * change together with it. Taps arrive through OnMouseDown and ChooseFeature.
 */
#include "guns/gun.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "audio/sound_manager.h"
#include "gameplay_ui/info_board.h"
#include "gameplay_ui/match_input.h"
#include "guns/call_fly.h"
#include "guns/gun_menu.h"
#include "guns/gun_roster.h"
#include "match/enemy.h"
#include "match/game_controller.h"
#include "match/wave_scheduler.h"
#include "platform/engine.h"
#include "platform/format.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/physics2d.h"
#include "platform/ray_world.h"
#include "progress/game_data.h"
#include "shop/shop_controller.h"
#include "tutorial/tutorial.h"

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr int kTutorialMap = 1;
// How close, in degrees, SmoothRotation must bring the barrel before the aim counts as locked.
constexpr float kAlignedDegrees = 1.68f;
constexpr float kMenuFeedSeconds = 0.4f;
// HoldHellfire adds this much per tick while ticks come kHoldPeriod seconds apart, so
// timeHoldHellfire is compared with this counter and not with seconds.
constexpr float kHoldStep = 0.5f;
constexpr float kHoldPeriod = 0.4f;

void SetShown(const engine::Ref<GameObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}

// Game seconds left until step `steps` of a stepped routine that began at `start` ends. Counting each
// end from the start keeps the frames a step rounds up to from adding up over a hundred steps.
double UntilStepEnd(double start, int steps, double step) {
    // With a start of 10 and steps of 0.05, step 40 ends at 12, so at game time 11.98 this gives
    // 0.02. Zero or less means the step is already over, and the callers go on without waiting.
    return start + steps * step - engine::Engine::Get().gameTime();
}

bool OnTutorialMap() { return GameController::instance && GameController::instance->mapIndex == kTutorialMap; }

Enemy* EnemyOf(const GameObject* o) { return o ? o->GetComponent<Enemy>() : nullptr; }

bool Live(const GameObject* o) { return o && o->activeInHierarchy(); }

// Tells the gun its target went into a subway. A type of its own, so a gun can see that the enemy
// already holds its notice and need not hand it a fresh copy every frame.
struct TargetLostNotice {
    // The gun may be gone by the time the enemy calls, so the reference is tested before use.
    engine::Ref<Gun> gun;
    void operator()() const {
        if (gun) gun->targetInSubway();
    }
};

// The z angle that turns an object's up axis from `from` toward `to`.
float Bearing(const Vector3& from, const Vector3& to) {
    // atan2 measures from the x axis while a barrel points along its up axis, hence the 90 taken
    // off: a target straight above gives 0, one to the right -90 and one to the left 90.
    return std::atan2(to.y - from.y, to.x - from.x) / engine::kDegToRad - 90;
}

float Normalized(float degrees) {
    // fmod keeps the sign of its input, so -90 stays -90 and needs a full turn added to become
    // 270.
    const float r = std::fmod(degrees, 360.0f);
    return r < 0 ? r + 360 : r;
}

// At most `maxStep` degrees from `current` toward `goal`, along the shorter way round.
float MoveTowardsAngle(float current, float goal, float maxStep) {
    // The result is not wrapped: from 350 toward 10 the difference is 20, so a step limit of 6
    // gives 356 and a limit of 30 gives 370.
    const float diff = engine::RemainderOfTurn(goal - current);
    if (std::fabs(diff) <= maxStep) return current + diff;
    return current + std::copysign(maxStep, diff);
}

}  // namespace

// Covers the references to the gun's own parts. The target, the cameras and the land anchors are
// left out because they are set while the gun runs. A new reference to a part has to be added here
// to be remapped.
void Gun::RemapRefs(const engine::ObjectMap& map) {
    map.Remap(effectUpgrade);
    map.Remap(sphereFire);
    map.Remap(objectPictureHellFire);
    map.Remap(objHellfire);
    for (auto& o : gunObjects) map.Remap(o);
    for (auto& o : rotatingParts) map.Remap(o);
    for (auto& o : gunShadow) map.Remap(o);
    map.Remap(upgradePercentText);
}

void Gun::Start() {
    if (OnTutorialMap()) ++numberGunCurrent;
    // numberGuns serves as a flag here: the gun that starts while it is 0 sets it to 1 and sets
    // the waves going, and guns that start after it skip the block.
    if (GameController::numberGuns == 0) {
        GameController::numberGuns = 1;
        if (WaveScheduler::instance) WaveScheduler::instance->CallWave(10);
        CallFly();
        if (MatchInput::instance) MatchInput::instance->TextureButtonWaveOnOff("Off");
    }
    gunIndex = ++gunIndexStatic;
    if (const SoundManager* sound = SoundManager::instance.get()) {
        clipUpLevel = sound->clipUpLevel;
        clipUpComplete = sound->clipUpComplete;
        clipHellFire = sound->clipHellFire;
        clipButtonTargetNearest = sound->clipButtonTargetNearest;
        clipButtonTargetStrongest = sound->clipButtonTargetStrongest;
        clipButtonTargetWeakest = sound->clipButtonTargetWeakest;
        clipButtonSell = sound->clipButtonSell;
    }
    if (const GunMenu* menu = GunMenu::instance.get()) {
        cameraButton = menu->cameraButton.get();
        cameraZoomMove = menu->cameraZoomMove.get();
    }
    priceSell = priceSellEachLevel[0];
    moneyUpLevel = moneyUpEachLevel[0];
    if (GameController::instance) GameController::instance->AddMoney(-moneyUpEachLevel[0], true);
    if (upgradePercentText) upgradePercentText->text.clear();
    SphereFire();
    OnOffSphereFire(false);
    // Shadow positions are recorded at placement. CommonGunUpdate puts the shadow back on them,
    // and SetPosToBonus moves them along with the land.
    for (std::size_t i = 0; i < kGunLevels; ++i)
        if (gunShadow[i]) posShadow[i] = gunShadow[i]->position();
    isChosen = true;
}

// Computes from the roster and not from the present table contents, so calling it again does not
// compound the multipliers. The ring is resized at the end because the range of the current level
// may have changed.
void Gun::FillTablesFromRoster(int indexGun) {
    const GunRosterRow row = GunRoster::getInfoGun(indexGun);
    const float x = GameData::GetGunLevelMultiplier(indexGun);
    const float m = GameData::GetDamageMultiplier(indexGun);
    for (std::size_t i = 0; i < kGunLevels; ++i) {
        // Roster numbers are hundredths, and m raises damage but not range. Kind 1 at level 0 has
        // damage 1100 and range 186: with x at 1.1 and m at 1 that is 1210 and 204.6, which round
        // to 1210 and 205 and are stored as 12.1 and 2.05.
        const float damage = x * static_cast<float>(row.damages[i]) * m;
        const float range = x * static_cast<float>(row.ranges[i]);
        damagePerLevel[i] = static_cast<float>(engine::RoundHalfEven(damage)) / 100;
        sphereGunPerLevel[i] = static_cast<float>(engine::RoundHalfEven(range)) / 100;
    }
    // A recomputation during Hell Fire keeps the boost on the current level; otherwise the
    // division at the end of the boost would leave the gun at half damage.
    if (isHellFiring) damagePerLevel[static_cast<std::size_t>(levelIndex)] *= multiDamageHellfire;
    SphereFire();
}

// ---- targeting ------------------------------------------------------------------------------

float Gun::DistanceTo(const GameObject* o) const {
    return Vector3::Distance2D(gameObject()->position(), o->position());
}

void Gun::CommonGunUpdate() {
    // Comes before the upgrade check, so a gun in the middle of an upgrade still rides its land.
    if (WaveScheduler::instance && WaveScheduler::instance->isMapBonus) SetPosToBonus();
    if (isUpgrading) {
        targetToFire.Reset();
        return;
    }
    // A dead, deactivated or dropped target is replaced here, and aiming at the new one starts on
    // the next frame. Clearing isTypeRotation makes that aim begin with the speed-limited turn.
    if (!Live(targetToFire.get())) {
        isFire = false;
        isTypeRotation = false;
        targetToFire.Reset(ChooseTarget(nameTargetOldRotate));
        return;
    }
    if (IsTargetInSights(-epsilon)) {
        Rotation(targetToFire.get());
        const auto level = static_cast<std::size_t>(levelIndex);
        // Puts the shadow back on its recorded spot after the turn, so that a turning barrel
        // cannot carry it round.
        if (gunShadow[level]) gunShadow[level]->SetPosition(posShadow[level]);
        if (Enemy* enemy = EnemyOf(targetToFire.get())) {
            const auto* held = enemy->checkTargetNullCallback.target<TargetLostNotice>();
            if (!held || held->gun.get() != this) enemy->checkTargetNullCallback = TargetLostNotice{this};
        }
    } else {
        // Forgetting targetRotationOld as well means an enemy that comes back into range has to be
        // aimed at afresh before RotationFix accepts it.
        targetToFire.Reset();
        targetRotationOld.Reset();
        isFire = false;
    }
    if (!IsTargetInSights(distancePlusSphereGunToRotate)) targetToFire.Reset();
}

GameObject* Gun::ChooseTarget(const std::string& modeName) {
    ListEnemy();
    // CommonGunUpdate passes this very field as modeName, so this can be a self-assignment, which
    // std::string permits. A name that matches no mode is stored too and yields no target.
    nameTargetOldRotate = modeName;
    if (modeName == "TargetNearest") return TargetNearest();
    if (modeName == "TargetWeak") return TargetWeak();
    if (modeName == "TargetStrong") return TargetStrong();
    return nullptr;
}

void Gun::ListEnemy() {
    // Searches a little inside the distance at which a target is kept: with range 1.86 and epsilon
    // 0.01 the circle is 1.75, while CommonGunUpdate holds a target up to 1.85.
    const float radius = sphereGunPerLevel[static_cast<std::size_t>(levelIndex)] - epsilon - 0.1f;
    // One search list for every gun: the guns search one at a time, every frame.
    static std::vector<engine::Collider2D*> found;
    engine::Engine::Get().physics().OverlapCircleAll(gameObject()->position(), radius, enemyLayerMask, found);
    ListEnemyCollider.assign(found.begin(), found.end());
}

GameObject* Gun::TargetNearest() {
    const Vector3 gun = gameObject()->position();
    GameObject* best = nullptr;
    float bestDistance = 0;
    for (const auto& collider : ListEnemyCollider) {
        if (!collider) continue;
        GameObject* o = collider->gameObject();
        // Squared distances order the candidates as distances do, ties included.
        const Vector3 at = o->position();
        const float d = (at.x - gun.x) * (at.x - gun.x) + (at.y - gun.y) * (at.y - gun.y);
        // The strict comparison leaves the earlier collider in place on a tie.
        if (!best || d < bestDistance) {
            best = o;
            bestDistance = d;
        }
    }
    // Hit points are checked after the pick, so a nearest enemy with none left gives null, and
    // CommonGunUpdate searches again on the next frame.
    return CheckHitPointsTargetEnemy(best);
}

// Picks the enemy with the fewest or the most hit points from the list ListEnemy has just filled,
// so that call must come first. If nothing qualifies, or the pick has no hit points left, the
// choice falls back to TargetNearest.
GameObject* Gun::ByHitPoints(bool weakest) {
    const float reach = sphereGunPerLevel[static_cast<std::size_t>(levelIndex)] - epsilon;
    GameObject* best = nullptr;
    float bestHitPoints = 0;
    for (const auto& collider : ListEnemyCollider) {
        if (!collider) continue;
        GameObject* o = collider->gameObject();
        const Enemy* enemy = EnemyOf(o);
        // The circle search can find a collider whose edge is inside while its object's position
        // is not, so the distance to the position is tested as well.
        if (!enemy || DistanceTo(o) >= reach) continue;
        const bool better = weakest ? enemy->hitPoints < bestHitPoints : enemy->hitPoints > bestHitPoints;
        // The first candidate is taken whatever its hit points, so the starting value of
        // bestHitPoints never decides anything.
        if (!best || better) {
            best = o;
            bestHitPoints = enemy->hitPoints;
        }
    }
    GameObject* chosen = CheckHitPointsTargetEnemy(best);
    return chosen ? chosen : TargetNearest();
}

GameObject* Gun::TargetWeak() { return ByHitPoints(true); }

GameObject* Gun::TargetStrong() { return ByHitPoints(false); }

GameObject* Gun::CheckHitPointsTargetEnemy(GameObject* enemy) const {
    const Enemy* unit = EnemyOf(enemy);
    return unit && unit->hitPoints > 0 ? enemy : nullptr;
}

// dis widens the range when positive and narrows it when negative. Without a target the answer is
// false.
bool Gun::IsTargetInSights(float dis) const {
    const GameObject* target = targetToFire.get();
    return target && DistanceTo(target) <= sphereGunPerLevel[static_cast<std::size_t>(levelIndex)] + dis;
}

// Aims in two phases. While isTypeRotation is false the barrel turns at limited speed; once
// aligned and in range the flag flips, and from the next call RotationFix snaps the barrel to the
// target each frame. A change of target makes RotationFix refuse, which leads back to the slow
// turn.
void Gun::Rotation(GameObject* target) {
    if (!isTypeRotation) {
        if (SmoothRotation(target) && IsTargetInSights(-epsilon)) isTypeRotation = true;
    } else if (!RotationFix(target)) {
        isTypeRotation = false;
    }
}

bool Gun::SmoothRotation(GameObject* target) {
    targetRotationOld.Reset(target);
    // The gun holds fire during the whole slow turn; RotationFix raises the flag again.
    isFire = false;
    GameObject* turning = barrel();
    if (!turning || !target) return false;
    const Vector3 gun = gameObject()->position();
    const Vector3 aim = target->position();
    const float goal = Bearing(gun, aim);
    // speedRotation is in degrees per second: 360 at a frame time of 1/60 allows 6 degrees in this
    // call.
    turning->SetRotation(MoveTowardsAngle(turning->rotation(), goal, speedRotation * engine::Time::deltaTime()));
    const float z = Normalized(turning->rotation());
    // The angle between straight up and the target, from 0 to 180 whichever side it is on. The
    // floor on the distance prevents a division by zero, and the clamp keeps rounding from pushing
    // the ratio outside what acos accepts.
    const float a = std::acos(std::clamp((aim.y - gun.y) / std::max(DistanceTo(target), 1e-6f), -1.0f, 1.0f)) /
                    engine::kDegToRad;
    // The barrel angle grows counterclockwise, so a target on the left is compared with a itself
    // and one on the right with 360 - a. Directly right, a is 90 and an aligned barrel stands at
    // 270, which leaves 0.
    const float off = aim.x < gun.x ? std::fabs(z - a) : std::fabs(360 - z - a);
    return off < kAlignedDegrees;
}

bool Gun::RotationFix(GameObject* target) {
    // targetRotationOld is the enemy SmoothRotation last turned toward, so a target that has not
    // been through the slow turn is refused and the barrel does not jump to it.
    if (!target || targetRotationOld.get() != target) return false;
    if (GameObject* turning = barrel()) turning->SetRotation(Bearing(gameObject()->position(), target->position()));
    isFire = true;
    return true;
}

// Tells whether there is still something to shoot at. If there is not, it also stops the firing
// animation and lowers isFire, so it is more than a query.
bool Gun::CheckEnemy() {
    if (Live(targetToFire.get())) return true;
    OnOffAnimationGun("Off");
    isFire = false;
    return false;
}

void Gun::Fire() { OnOffAnimationGun("On"); }

void Gun::OnOffAnimationGun(std::string_view on) {
    static const std::string kFiring = "isGun";
    GameObject* turning = barrel();
    if (auto* animator = turning ? turning->GetComponent<engine::Animator>() : nullptr)
        animator->SetBool(kFiring, on == "On");
}

// Applies the hit and its effect, then lets the target go at once if this hit used up its hit
// points.
void Gun::LoseHitPointsTarget(float damage, GameObject* enemy, int effect) {
    Enemy* unit = EnemyOf(enemy);
    if (!unit) return;
    unit->LoseHitPoints(damage);
    unit->EffectWhenHit(effect);
    if (unit->hitPoints <= 0) targetToFire.Reset();
}

// Unlike the overload with an effect, this one leaves an enemy without hit points untouched and
// drops the target on that later hit, not on the killing one.
void Gun::LoseHitPointsTarget(float damage, GameObject* enemy) {
    Enemy* unit = EnemyOf(enemy);
    if (!unit) return;
    if (unit->hitPoints > 0) {
        unit->LoseHitPoints(damage);
    } else {
        targetToFire.Reset();
    }
}

void Gun::targetInSubway() { targetToFire.Reset(); }

// ---- upgrade and sale -------------------------------------------------------------------------

void Gun::UpgradeGun() {
    if (Tutorial::HellFireTargetLesson() || isHellFiring) return;
    // The selection and the menu close before UpLevel runs, so they close even when UpLevel then
    // turns the upgrade down for lack of money.
    StopUpdateParameter();
    if (GunMenu* menu = GunMenu::instance.get()) {
        menu->OnOffMenuButton(false);
        menu->PaintColorTextNormal(menu->textUpgrade.get());
    }
    if (OnTutorialMap()) UpgradeTutorial(TutorialStep::Updated);
    UpLevel();
}

void Gun::UpLevel() {
    // Index 4 is the last level, so an upgrade may start from 0 to 3. isUpgrading blocks a second
    // payment while the first upgrade is still counting.
    if (isHellFiring || levelIndex > 3 || isUpgrading) return;
    GameController* game = GameController::instance.get();
    const int price = moneyUpEachLevel[static_cast<std::size_t>(levelIndex)];
    if (!game || game->GetMoney() < price) return;
    CallSoundSingle(clipUpLevel);
    game->AddMoney(-price, true);
    isUpgrading = true;
    targetToFire.Reset();
    StartCoroutine(TimeDelayUpgrade());
}

engine::Routine Gun::TimeDelayUpgrade() {
    // The level's upgrade time is split into 100 steps, one per percent shown. After a long frame
    // several steps may already be over, and the loop runs through them without waiting until the
    // text has caught up.
    const double step = timeUpEachLevel[static_cast<std::size_t>(levelIndex)] / 100;
    const double start = engine::Engine::Get().gameTime();
    for (int n = 1; n <= 100; ++n) {
        if (upgradePercentText) upgradePercentText->text = std::to_string(n) + "%";
        const double left = UntilStepEnd(start, n, step);
        if (left > 0) co_await engine::WaitForSeconds{static_cast<float>(left)};
    }
    FinishUpgrade();
}

void Gun::FinishUpgrade() {
    CallSoundSingle(clipUpComplete);
    isUpgrading = false;
    if (upgradePercentText) upgradePercentText->text.clear();
    // Switching the effect off and on again starts it anew if it is still active from the previous
    // upgrade.
    SetShown(effectUpgrade, false);
    SetShown(effectUpgrade, true);
    // Needs both the old and the new index, so it runs before levelIndex is raised. The lines
    // after it read the tables at the new level.
    ChangeBody(levelIndex, levelIndex + 1);
    ++levelIndex;
    priceSell = priceSellEachLevel[static_cast<std::size_t>(levelIndex)];
    moneyUpLevel = moneyUpEachLevel[static_cast<std::size_t>(levelIndex)];
    SphereFire();
    // Hell Fire begins to charge with the first upgrade. Later upgrades leave the charge as it
    // stands.
    if (levelIndex == 1) HellFireStart();
}

void Gun::ChangeBody(int from, int to) {
    const auto f = static_cast<std::size_t>(from), t = static_cast<std::size_t>(to);
    // The new barrel takes over the old one's angle, so the gun does not jump to another direction
    // when its body changes.
    if (rotatingParts[f] && rotatingParts[t]) rotatingParts[t]->SetRotation(rotatingParts[f]->rotation());
    SetShown(gunObjects[f], false);
    SetShown(gunObjects[t], true);
}

void Gun::SellGun() {
    if (Tutorial::Running()) return;
    Sell();
    // Plays through SoundManager and not through the gun, which Sell has just deactivated.
    CallSoundSingle(clipButtonSell);
    StopUpdateParameter();
    if (GunMenu::instance) GunMenu::instance->OnOffMenuButton(false);
}

void Gun::Sell() {
    if (OnTutorialMap() && --numberGunCurrent <= 0) {
        numberGunCurrent = 0;
        if (Tutorial::instance) Tutorial::instance->AddGunNotFix();
    }
    gameObject()->SetActive(false);
    // The refund follows the level reached, so a gun sold during an upgrade brings the price of
    // the level it is leaving.
    if (GameController::instance)
        GameController::instance->AddMoney(priceSellEachLevel[static_cast<std::size_t>(levelIndex)], true);
}

// ---- Hell Fire ----------------------------------------------------------------------------------

void Gun::HellFireStart() {
    hellFirePercent = 0;
    isHellFiring = false;
    CancelInvoke(&Gun::HellFireReset);
    // The old charge is stopped first; two routines running together would both raise
    // hellFirePercent.
    StopCoroutine(charge_);
    charge_ = StartCoroutine(HellFirePercent());
}

engine::Routine Gun::HellFirePercent() {
    SetShown(objHellfire, false);
    const double step = timeHellfire[static_cast<std::size_t>(levelIndex)] / 100;
    const double start = engine::Engine::Get().gameTime();
    int steps = 0;
    do {
        // The value is copied before the counter goes up, so hellFire runs from 0 to 100 in 101
        // steps. With a charge time of 20 each step lasts 0.2 seconds: hellFire reaches 100 after
        // 20 seconds, and objHellfire appears one step later.
        hellFire = hellFirePercent;
        ++hellFirePercent;
        const double left = UntilStepEnd(start, ++steps, step);
        if (left > 0) co_await engine::WaitForSeconds{static_cast<float>(left)};
    } while (hellFirePercent <= 100);
    SetShown(objHellfire, true);
}

void Gun::ChooseHellFire() {
    if (hellFire < 100 || isHellFiring) return;
    SetShown(objHellfire, false);
    CallSoundSingle(clipHellFire);
    HellFire();
    if (OnTutorialMap()) UpgradeTutorial(TutorialStep::Hellfired);
    if (GunMenu* menu = GunMenu::instance.get())
        menu->PaintColorTextNormal(menu->textHellFire.get());
}

void Gun::HellFire() {
    // The conditions of ChooseHellFire are tested again because this method is public and can be
    // called without going through it.
    if (hellFire < 100 || isHellFiring) return;
    isHellFiring = true;
    hellFire = 100;
    // The boost is written into the table itself, so whatever reads the current level's damage
    // gets it, the menu included. HellFireReset takes it out by dividing.
    damagePerLevel[static_cast<std::size_t>(levelIndex)] *= multiDamageHellfire;
    SetShown(objectPictureHellFire, true);
    holdHellfire = 0;
    InvokeRepeating(&Gun::HoldHellfire, 0, kHoldPeriod);
}

void Gun::HoldHellfire() {
    holdHellfire += kHoldStep;
    // At the default limit of 10 the twentieth tick ends the boost, and 19 periods of 0.4 seconds
    // lie between the first tick and that one.
    if (holdHellfire < timeHoldHellfire) return;
    CancelInvoke(&Gun::HoldHellfire);
    HellFireReset();
    holdHellfire = 0;
}

void Gun::HellFireReset() {
    SetShown(objectPictureHellFire, false);
    damagePerLevel[static_cast<std::size_t>(levelIndex)] /= multiDamageHellfire;
    isHellFiring = false;
    hellFirePercent = 0;
    CancelInvoke(&Gun::HellFireReset);
    StopCoroutine(charge_);
    charge_ = StartCoroutine(HellFirePercent());
}

// The charge and the text set here reach the menu through UpdateParameter.
void Gun::FiredItem6(int perLoad) {
    hellFire = perLoad;
    isHellFiring = !isFire;
    textFieldItem6 = perLoad >= 100 ? "Click->Fire" : "Loading";
}

// ---- target modes -----------------------------------------------------------------------------

void Gun::ChooseMode(const char* mode, const engine::AudioClipHandle& clip, engine::Text* label) {
    nameTargetOldRotate = mode;
    CallSoundSingle(clip);
    PaintColorTarget(label);
    // Dropping the target makes CommonGunUpdate choose again under the new mode, even if the old
    // target is still in range.
    targetToFire.Reset();
}

void Gun::ChooseTargetNearest() {
    GunMenu* menu = GunMenu::instance.get();
    ChooseMode("TargetNearest", clipButtonTargetNearest, menu ? menu->textTargetNearest.get() : nullptr);
}

void Gun::ChooseTargetStrongest() {
    GunMenu* menu = GunMenu::instance.get();
    ChooseMode("TargetStrong", clipButtonTargetStrongest, menu ? menu->textTargetStrongest.get() : nullptr);
}

void Gun::ChooseTargetWeakest() {
    if (OnTutorialMap()) UpgradeTutorial(TutorialStep::TargetChosen);
    GunMenu* menu = GunMenu::instance.get();
    ChooseMode("TargetWeak", clipButtonTargetWeakest, menu ? menu->textTargetWeak.get() : nullptr);
}

void Gun::PaintColorTarget(engine::Text* textColor) {
    GunMenu* menu = GunMenu::instance.get();
    if (!menu) return;
    menu->ResetColorTextTarget();
    menu->PaintColorTextCanChoose(textColor);
}

// ---- selection and the menu -------------------------------------------------------------------

void Gun::OnMouseDown() {
    if (MatchInput::instance && MatchInput::instance->isPauseGameToAddHealth) return;
    if (Tutorial::Running() || ShopController::isShopOn || InfoBoard::IsOpen()) return;
    // During this lesson field guns ignore taps, while the item cannon handles its own step and is
    // then selected like any gun.
    if (GameController::instance && GameController::instance->isTutorialItem6) {
        if (!IsItemCannon()) return;
        ChooseItem6();
    }
    Select();
}

// Selects the gun without the checks of OnMouseDown, which would refuse while the tutorial is
// running.
void Gun::ClickTutorial() { Select(); }

void Gun::Select() {
    isChosen = true;
    // Stops a feed left from an earlier tap, so that one gun does not run two of them.
    StopCoroutine(updateParameterRoutine);
    updateParameterRoutine = StartCoroutine(UpdateParameter());
    OnOffSphereFire(true);
}

// Pushes the gun's state to the shared menu until StopUpdateParameter ends the routine. The next
// level's damage is capped at the last index, so a gun at index 4 shows the same damage twice.
engine::Routine Gun::UpdateParameter() {
    for (;;) {
        if (GunMenu* menu = GunMenu::instance.get()) {
            const auto level = static_cast<std::size_t>(levelIndex);
            menu->GunParameters(name, nameTargetOldRotate, priceSell, moneyUpLevel, isUpgrading, hellFire,
                                       isHellFiring, damagePerLevel[level],
                                       damagePerLevel[std::min<std::size_t>(level + 1, kGunLevels - 1)],
                                       multiDamageHellfire, holdHellfire, levelIndex, textFieldItem6);
        }
        co_await engine::WaitForSeconds{kMenuFeedSeconds};
    }
}

void Gun::StopUpdateParameter() {
    isChosen = false;
    OnOffSphereFire(false);
    StopCoroutine(updateParameterRoutine);
}

void Gun::StopParameterUpdateTutorial() {
    StopUpdateParameter();
    if (GunMenu::instance) GunMenu::instance->OnOffMenuButton(false);
}

void Gun::ChooseFeature() {
    if ((MatchInput::instance && MatchInput::instance->isSetting) || ShopController::isShopOn ||
        InfoBoard::IsOpen()) {
        StopParameterUpdateTutorial();
        return;
    }
    if (!isChosen || !engine::Input::GetMouseButtonDown()) return;
    const Vector3 pointer = engine::Input::mousePosition();
    if (cameraButton) {
        // The button camera is asked first, and a hit there uses up the tap, so pressing a button
        // does not also count as a tap on the field behind it.
        if (const auto hit = engine::Raycast(*cameraButton, pointer)) {
            ActOnMenuButton(hit->object->name());
            return;
        }
    }
    const bool lesson = Tutorial::Running() || (GameController::instance && GameController::instance->isTutorialItem6);
    if (lesson) return;
    ActOnWorldTap();
}

void Gun::ActOnMenuButton(const std::string& button) {
    const GunMenu* menu = GunMenu::instance.get();
    const bool open = menu && menu->IsOpen(epsilon);
    const bool item6Lesson = GameController::instance && GameController::instance->isTutorialItem6;
    if (button == "ButtonSell") {
        if (open && !item6Lesson) SellGun();
    } else if (button == "ButtonUpgrade") {
        if (open) UpgradeGun();
    } else if (button == "ButtonHellFire") {
        if (open) {
            // The hook runs before ChooseHellFire, so a derived kind can act on the press even
            // when the charge is not ready.
            WhenClickFireItem6();
            ChooseHellFire();
        }
    } else if (button == "ButtonTargetNearest") {
        ChooseTargetNearest();
    } else if (button == "ButtonTargetStrong") {
        ChooseTargetStrongest();
    } else if (button == "ButtonTargetWeakest") {
        ChooseTargetWeakest();
    }
}

void Gun::ActOnWorldTap() {
    std::optional<engine::RayHit> hit;
    if (cameraZoomMove) hit = engine::Raycast(*cameraZoomMove, engine::Input::mousePosition());
    // A tap on the gun itself is left to OnMouseDown, which selects it.
    if (hit && hit->object == gameObject()) return;
    // A hit on an object other than these two ends this gun's feed but leaves the menu open, since
    // a tapped gun will fill the same menu. An empty spot or one of the two named objects closes
    // the menu as well.
    const bool passThrough = hit && hit->object->name() != "item8_Pedestal" && hit->object->name() != "Item7";
    if (passThrough) {
        engine::Log::Info("Stop parameter");
        StopUpdateParameter();
        return;
    }
    StopParameterUpdateTutorial();
}

void Gun::OnOffSphereFire(bool on) { SetShown(sphereFire, on); }

void Gun::SphereFire() {
    GameObject* ring = sphereFire.get();
    const auto* art = ring ? ring->GetComponent<engine::SpriteRenderer>() : nullptr;
    // Without a sprite of positive height there is nothing to scale by, and a zero height would
    // divide by zero.
    if (!art || !art->sprite || art->sprite->pixelHeight <= 0) return;
    // A sprite 400 pixels high and a range of 1.86 give 1.86 / 2 = 0.93. The scale depends on
    // levelIndex and the range table, so it must be recomputed after either changes.
    const float s = sphereGunPerLevel[static_cast<std::size_t>(levelIndex)] /
                    (static_cast<float>(art->sprite->pixelHeight) / 200);
    ring->SetLocalScale({s, s, 0});
}

// The first call places anchor objects at the gun and shadow positions and parents them to the
// land. Later calls copy the anchors' positions back, so the gun follows the land without being
// its child.
void Gun::SetPosToBonus() {
    if (!bonusAnchored_) {
        bonusAnchored_ = true;
        obj_LandToPut = GameData::objPutGun.get();
        engine::Engine& e = engine::Engine::Get();
        GameObject* land = obj_LandToPut.get();
        GameObject* anchor = e.CreateObject("obj_Distan");
        anchor->SetPosition(gameObject()->position());
        anchor->SetParent(land);
        obj_Distance = anchor;
        for (std::size_t i = 0; i < kGunLevels; ++i) {
            GameObject* shadow = e.CreateObject("arrayObj_Shadow");
            shadow->SetPosition(posShadow[i]);
            shadow->SetParent(land);
            arrayObj_Shadow[i] = shadow;
        }
        return;
    }
    if (obj_Distance) gameObject()->SetPosition(obj_Distance->position());
    for (std::size_t i = 0; i < kGunLevels; ++i)
        if (arrayObj_Shadow[i]) posShadow[i] = arrayObj_Shadow[i]->position();
}

void Gun::CallSoundSingle(const engine::AudioClipHandle& c) {
    if (SoundManager::instance && c) SoundManager::instance->PlaySingle(c);
}
