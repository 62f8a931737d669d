/*
 * Runs one placed gun from purchase to sale. CommonFireCreacker is its targeting step: it lists
 * enemies, picks one by the chosen mode, turns the barrel and raises isFire once aimed. The
 * upgrade and the Hell Fire charge run as coroutines beside it, and a third one feeds the menu
 * while the gun is selected. They share levelIndex, which picks the entry in the per-level tables,
 * and targetToFire, which is emptied when the lock must be chosen anew.
 */
#include "guns/parent_fire_creacker.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "audio/sound_manager.h"
#include "gameplay_ui/board_information.h"
#include "gameplay_ui/button_game.h"
#include "guns/call_fly.h"
#include "guns/menu_button_parameter.h"
#include "guns/set_information.h"
#include "match/enemy.h"
#include "match/enemy_move_controller.h"
#include "match/game_controller.h"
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
constexpr float kAlignedDegrees = 1.68f;
constexpr float kMenuFeedSeconds = 0.4f;
constexpr float kHoldStep = 0.5f;
constexpr float kHoldPeriod = 0.4f;

void SetShown(const engine::Ref<GameObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}

bool OnTutorialMap() { return GameController::instan && GameController::instan->mapIndex == kTutorialMap; }

Enemy* EnemyOf(const GameObject* o) { return o ? o->GetComponent<Enemy>() : nullptr; }

bool Live(const GameObject* o) { return o && o->activeInHierarchy(); }

// The z angle that turns an object's up axis from `from` toward `to`.
float Bearing(const Vector3& from, const Vector3& to) {
    // atan2 measures from the x axis and the object's up axis is 90 degrees further on: a target
    // straight above gives 90 - 90 = 0, one to the right 0 - 90 = -90.
    return std::atan2(to.y - from.y, to.x - from.x) / engine::kDegToRad - 90;
}

float Normalized(float degrees) {
    // fmod keeps the sign, so -90 stays negative and needs the extra turn to become 270.
    const float r = std::fmod(degrees, 360.0f);
    return r < 0 ? r + 360 : r;
}

// At most `maxStep` degrees from `current` toward `goal`, along the shorter way round.
float MoveTowardsAngle(float current, float goal, float maxStep) {
    // remainder gives the signed gap within 180 degrees: from 350 to 10 it is 20, not -340, so a
    // step of 5 goes to 355. The result may pass 360, which SmootRotation evens out with
    // Normalized.
    const float diff = std::remainder(goal - current, 360.0f);
    if (std::fabs(diff) <= maxStep) return current + diff;
    return current + std::copysign(maxStep, diff);
}

}  // namespace

void ParentFireCreacker::RemapRefs(const engine::ObjectMap& map) {
    map.Remap(effectUplevel);
    map.Remap(sphereFire);
    map.Remap(objectPictureHellFire);
    map.Remap(objHellfire);
    for (auto& o : fireCreackerObject) map.Remap(o);
    for (auto& o : fireCreackerRotat) map.Remap(o);
    for (auto& o : fireCreackerShadow) map.Remap(o);
    map.Remap(textPhanTramUpLevel);
}

void ParentFireCreacker::Start() {
    if (OnTutorialMap()) ++numberFireCrackerCurrent;
    // A count of zero marks the first gun: it calls the wave and switches the wave button off, and
    // by setting the count to 1 keeps later guns from doing so again.
    if (GameController::numberFireCreacker == 0) {
        GameController::numberFireCreacker = 1;
        if (EnemyMoveController::instan) EnemyMoveController::instan->CallWave(10);
        CallFly();
        if (ButtonGame::instan) ButtonGame::instan->TextureButtonWaveOnOff("Off");
    }
    fireCrackerIndex = ++fireCrackerIndexStatic;
    if (const SoundManager* sound = SoundManager::instan.get()) {
        clipUpLevel = sound->clipUpLevel;
        clipUpComplete = sound->clipUpComplete;
        clipHellFire = sound->clipHellFire;
        clipButtonTargetNearest = sound->clipButtonTargetNearest;
        clipButtonTargetStrongest = sound->clipButtonTargetStrongest;
        clipButtonTargetWeakest = sound->clipButtonTargetWeakest;
        clipButtonSell = sound->clipButtonSell;
    }
    if (const MenuButtonParameter* menu = MenuButtonParameter::instan.get()) {
        cameraButton = menu->cameraButton.get();
        cameraZommMove = menu->cameraZoomMove.get();
    }
    priceSell = priceSellEachLevel[0];
    moneyUpLevel = moneyUpEachLevel[0];
    // Placing costs the level 0 entry, the same one UpLevel charges for the first upgrade.
    if (GameController::instan) GameController::instan->AddMoney(-moneyUpEachLevel[0], true);
    if (textPhanTramUpLevel) textPhanTramUpLevel->text.clear();
    SphereFire();
    OnOffSphereFire(false);
    // Resting places of the shadows, noted before any turn so that CommonFireCreacker can pin them
    // there.
    for (std::size_t i = 0; i < kGunLevels; ++i)
        if (fireCreackerShadow[i]) posSadow[i] = fireCreackerShadow[i]->position();
    isChosed = true;
}

// Works out damage and range for all levels from the roster row and two multipliers. The product
// is rounded in hundredths before the division, so two decimals remain: with x = 1.1, m = 1.2 and
// a row value of 250, damage is 330 and ends as 3.3, while range leaves out m and ends as 2.75.
// The values replace the old ones, so calling it again does not stack the multipliers.
void ParentFireCreacker::FillTablesFromRoster(int indexFC) {
    const InformationFireCracker row = SetInformation::getInforFC(indexFC);
    const float x = GameData::GetLevelMultileFC(indexFC);
    const float m = GameData::GetMultileDamage(indexFC);
    for (std::size_t i = 0; i < kGunLevels; ++i) {
        const float damage = x * static_cast<float>(row.lis_Damage[i]) * m;
        const float range = x * static_cast<float>(row.lis_Ranger[i]);
        damagePerLevel[i] = static_cast<float>(engine::RoundHalfEven(damage)) / 100;
        sphereGunPerLevel[i] = static_cast<float>(engine::RoundHalfEven(range)) / 100;
    }
    // A recomputation during Hell Fire keeps the boost on the current level; otherwise the
    // division at the end of the boost would leave the gun at half damage.
    if (isHellFiring) damagePerLevel[static_cast<std::size_t>(levelIndex)] *= multiDamageHellfire;
    SphereFire();
}

// ---- targeting ------------------------------------------------------------------------------

float ParentFireCreacker::DistanceTo(const GameObject* o) const {
    return Vector3::Distance2D(gameObject()->position(), o->position());
}

// One targeting step. A missing or switched-off target is replaced and the step ends there, so
// turning starts with the next call; a target in range is turned to; one beyond it is dropped
// together with the turning memory. During an upgrade the gun holds no target at all.
void ParentFireCreacker::CommonFireCreacker() {
    if (EnemyMoveController::instan && EnemyMoveController::instan->isMapBonus) SetPosToBonus();
    if (isUpleveling) {
        targetToFire.Reset();
        return;
    }
    if (!Live(targetToFire.get())) {
        isFire = false;
        isTypeRotation = false;
        targetToFire.Reset(ChoseTarget(nameTargetOldRotate));
        return;
    }
    if (IsTargetInSights(-epsilon)) {
        Rotation(targetToFire.get());
        const auto level = static_cast<std::size_t>(levelIndex);
        if (fireCreackerShadow[level]) fireCreackerShadow[level]->SetPosition(posSadow[level]);
        // The enemy may outlive the gun, so the callback holds a Ref and tests it instead of
        // keeping a bare this.
        if (Enemy* enemy = EnemyOf(targetToFire.get()))
            enemy->dele_CheckTargetNull = [self = engine::Ref<ParentFireCreacker>(this)] {
                if (self) self->targetInSubway();
            };
    } else {
        targetToFire.Reset();
        targetRotatOld.Reset();
        isFire = false;
    }
    if (!IsTargetInSights(distanPluseSphereGunToRotate)) targetToFire.Reset();
}

GameObject* ParentFireCreacker::ChoseTarget(const std::string& modeName) {
    // The list must be fresh before a mode looks at it. The mode is stored for later searches, and
    // an unknown name yields no target.
    ListEnemy();
    nameTargetOldRotate = modeName;
    if (modeName == "TargetNearest") return TargetNearest();
    if (modeName == "TargetWeak") return TargetWeak();
    if (modeName == "TargetStrong") return TargetStrong();
    return nullptr;
}

void ParentFireCreacker::ListEnemy() {
    // The search circle is 0.1 smaller than the range in which a target is kept, so a new one is
    // not lost at the edge at once: range 3 with epsilon 0.05 searches 2.85 and keeps up to 2.95.
    const float radius = sphereGunPerLevel[static_cast<std::size_t>(levelIndex)] - epsilon - 0.1f;
    const auto found = engine::Engine::Get().physics().OverlapCircleAll(gameObject()->position(), radius,
                                                                         enemyLayerMask);
    ListEnemyCollider.assign(found.begin(), found.end());
}

GameObject* ParentFireCreacker::TargetNearest() {
    const Vector3 gun = gameObject()->position();
    GameObject* best = nullptr;
    float bestDistance = 0;
    for (const auto& collider : ListEnemyCollider) {
        if (!collider) continue;
        GameObject* o = collider->gameObject();
        // Squared distances order the candidates as distances do, ties included.
        const Vector3 at = o->position();
        const float d = (at.x - gun.x) * (at.x - gun.x) + (at.y - gun.y) * (at.y - gun.y);
        if (!best || d < bestDistance) {
            best = o;
            bestDistance = d;
        }
    }
    return CheckHeartTargetEnemy(best);
}

// Picks the lowest or highest heart within reach; on a tie the first one listed stays. If the pick
// has no heart left, the nearest enemy is taken instead: with hearts 40, 0 and 25 the weakest
// search lands on 0, fails the check and falls back.
GameObject* ParentFireCreacker::ByHeart(bool weakest) {
    const float reach = sphereGunPerLevel[static_cast<std::size_t>(levelIndex)] - epsilon;
    GameObject* best = nullptr;
    float bestHeart = 0;
    for (const auto& collider : ListEnemyCollider) {
        if (!collider) continue;
        GameObject* o = collider->gameObject();
        const Enemy* enemy = EnemyOf(o);
        // The circle can return an enemy whose collider only touches it, so the distance to its
        // position is tested too.
        if (!enemy || DistanceTo(o) >= reach) continue;
        const bool better = weakest ? enemy->heart < bestHeart : enemy->heart > bestHeart;
        if (!best || better) {
            best = o;
            bestHeart = enemy->heart;
        }
    }
    GameObject* chosen = CheckHeartTargetEnemy(best);
    return chosen ? chosen : TargetNearest();
}

GameObject* ParentFireCreacker::TargetWeak() { return ByHeart(true); }

GameObject* ParentFireCreacker::TargetStrong() { return ByHeart(false); }

GameObject* ParentFireCreacker::CheckHeartTargetEnemy(GameObject* enemy) const {
    const Enemy* unit = EnemyOf(enemy);
    return unit && unit->heart > 0 ? enemy : nullptr;
}

// A negative dis tightens the range and a positive one widens it. No target counts as out of
// sight.
bool ParentFireCreacker::IsTargetInSights(float dis) const {
    const GameObject* target = targetToFire.get();
    return target && DistanceTo(target) <= sphereGunPerLevel[static_cast<std::size_t>(levelIndex)] + dis;
}

void ParentFireCreacker::Rotation(GameObject* target) {
    // Two phases: a limited turn until the barrel is aligned, then exact tracking. Firing is
    // allowed only by the second, so the call that ends the turn does not yet set isFire.
    if (!isTypeRotation) {
        if (SmootRotation(target) && IsTargetInSights(-epsilon)) isTypeRotation = true;
    } else if (!RotationFix(target)) {
        isTypeRotation = false;
    }
}

bool ParentFireCreacker::SmootRotation(GameObject* target) {
    targetRotatOld.Reset(target);
    isFire = false;
    GameObject* turning = barrel();
    if (!turning || !target) return false;
    const Vector3 gun = gameObject()->position();
    const Vector3 aim = target->position();
    const float goal = Bearing(gun, aim);
    turning->SetRotation(MoveTowardsAngle(turning->rotation(), goal, speedRotation * engine::Time::deltaTime()));
    const float z = Normalized(turning->rotation());
    // The unsigned angle from straight up. The floor of 1e-6 avoids dividing by zero when the
    // target stands on the gun, and the clamp keeps rounding from pushing acos out of its domain.
    const float a = std::acos(std::clamp((aim.y - gun.y) / std::max(DistanceTo(target), 1e-6f), -1.0f, 1.0f)) /
                    engine::kDegToRad;
    // Rotation grows to the left, so on the right the expected angle is 360 - a: for a target due
    // right a is 90 and z is 270, giving an error of 0.
    const float off = aim.x < gun.x ? std::fabs(z - a) : std::fabs(360 - z - a);
    return off < kAlignedDegrees;
}

bool ParentFireCreacker::RotationFix(GameObject* target) {
    if (!target || targetRotatOld.get() != target) return false;
    if (GameObject* turning = barrel()) turning->SetRotation(Bearing(gameObject()->position(), target->position()));
    isFire = true;
    return true;
}

bool ParentFireCreacker::CheckEnemy() {
    if (Live(targetToFire.get())) return true;
    OnOffAnimationGun("Off");
    isFire = false;
    return false;
}

void ParentFireCreacker::Fire() { OnOffAnimationGun("On"); }

void ParentFireCreacker::OnOffAnimationGun(const std::string& on) {
    GameObject* turning = barrel();
    if (auto* animator = turning ? turning->GetComponent<engine::Animator>() : nullptr)
        animator->SetBool("isGun", on == "On");
}

void ParentFireCreacker::LossHeartTarget(float damage, GameObject* enemy, int efx) {
    Enemy* unit = EnemyOf(enemy);
    if (!unit) return;
    unit->LossHeartEnemy(damage);
    unit->EffectWhenCatrigded(efx);
    if (unit->heart <= 0) targetToFire.Reset();
}

// The overload with an effect drops the lock in the call that brings the heart to zero. Here a
// killing hit leaves the lock in place, and the next call, finding no heart left, drops it.
void ParentFireCreacker::LossHeartTarget(float damage, GameObject* enemy) {
    Enemy* unit = EnemyOf(enemy);
    if (!unit) return;
    if (unit->heart > 0) {
        unit->LossHeartEnemy(damage);
    } else {
        targetToFire.Reset();
    }
}

void ParentFireCreacker::targetInSubway() { targetToFire.Reset(); }

// ---- upgrade and sale -------------------------------------------------------------------------

void ParentFireCreacker::UpgreadeFireCeraker() {
    if (Tutorial::HellFireTargetLesson() || isHellFiring) return;
    StopUpdateParameter();
    if (MenuButtonParameter* menu = MenuButtonParameter::instan.get()) {
        menu->OnOffMenuButton(false);
        menu->PateColorTextNormal(menu->textUpgrade.get());
    }
    if (OnTutorialMap()) UpgreadeTutorial(TypeTutorial::Updated);
    UpLevel();
}

void ParentFireCreacker::UpLevel() {
    // Level 4 is the last, reached from 3. Hell Fire blocks an upgrade because its end divides the
    // damage of the current level, which must still be the entry it multiplied.
    if (isHellFiring || levelIndex > 3 || isUpleveling) return;
    GameController* game = GameController::instan.get();
    const int price = moneyUpEachLevel[static_cast<std::size_t>(levelIndex)];
    if (!game || game->GetMoney() < price) return;
    CallSoundSingle(clipUpLevel);
    // Paid up front; the flag set next keeps a second tap from paying again.
    game->AddMoney(-price, true);
    isUpleveling = true;
    targetToFire.Reset();
    StartCoroutine(TimeDelayUplevel());
}

engine::Routine ParentFireCreacker::TimeDelayUplevel() {
    // A hundred equal steps: an upgrade time of 5 waits 0.05 s per percent.
    const float step = timeUpEachLevel[static_cast<std::size_t>(levelIndex)] / 100;
    for (int n = 1; n <= 100; ++n) {
        if (textPhanTramUpLevel) textPhanTramUpLevel->text = std::to_string(n) + "%";
        co_await engine::WaitForSeconds{step};
    }
    FinishUpgrade();
}

void ParentFireCreacker::FinishUpgrade() {
    CallSoundSingle(clipUpComplete);
    isUpleveling = false;
    if (textPhanTramUpLevel) textPhanTramUpLevel->text.clear();
    // Off and on again restarts the effect, which may still be on from the last upgrade.
    SetShown(effectUplevel, false);
    SetShown(effectUplevel, true);
    ChangeBody(levelIndex, levelIndex + 1);
    ++levelIndex;
    priceSell = priceSellEachLevel[static_cast<std::size_t>(levelIndex)];
    moneyUpLevel = moneyUpEachLevel[static_cast<std::size_t>(levelIndex)];
    SphereFire();
    // Charging begins with the first upgrade; later ones leave a running charge alone, which keeps
    // the step it read at its start.
    if (levelIndex == 1) HellFireStart();
}

void ParentFireCreacker::ChangeBody(int from, int to) {
    const auto f = static_cast<std::size_t>(from), t = static_cast<std::size_t>(to);
    // The new barrel takes over the old angle, so the gun does not jump when the bodies change.
    if (fireCreackerRotat[f] && fireCreackerRotat[t]) fireCreackerRotat[t]->SetRotation(fireCreackerRotat[f]->rotation());
    SetShown(fireCreackerObject[f], false);
    SetShown(fireCreackerObject[t], true);
}

void ParentFireCreacker::SellFireCreaker() {
    if (Tutorial::Running()) return;
    Sell();
    CallSoundSingle(clipButtonSell);
    StopUpdateParameter();
    if (MenuButtonParameter::instan) MenuButtonParameter::instan->OnOffMenuButton(false);
}

void ParentFireCreacker::Sell() {
    // The && keeps the count from moving on other maps. Selling the last tutorial gun holds it at
    // 0 and tells the tutorial.
    if (OnTutorialMap() && --numberFireCrackerCurrent <= 0) {
        numberFireCrackerCurrent = 0;
        if (Tutorial::instan) Tutorial::instan->AddFireCrackerNotFix();
    }
    gameObject()->SetActive(false);
    if (GameController::instan)
        GameController::instan->AddMoney(priceSellEachLevel[static_cast<std::size_t>(levelIndex)], true);
}

// ---- Hell Fire ----------------------------------------------------------------------------------

void ParentFireCreacker::HellFireStart() {
    hellFirePersend = 0;
    isHellFiring = false;
    CancelInvoke(&ParentFireCreacker::HellFireReset);
    StopCoroutine(charge_);
    charge_ = StartCoroutine(HellFirePersend());
}

engine::Routine ParentFireCreacker::HellFirePersend() {
    SetShown(objHellfire, false);
    const float step = timeHellfire[static_cast<std::size_t>(levelIndex)] / 100;
    // hellFire trails the counter by one: it reads 0 in the first step and 100 in the 101st, after
    // which objHellfire is shown. A charge time of 20 gives steps of 0.2 s and about 20.2 s in
    // all.
    do {
        hellFire = hellFirePersend;
        ++hellFirePersend;
        co_await engine::WaitForSeconds{step};
    } while (hellFirePersend <= 100);
    SetShown(objHellfire, true);
}

void ParentFireCreacker::ChoseHellFire() {
    if (hellFire < 100 || isHellFiring) return;
    SetShown(objHellfire, false);
    CallSoundSingle(clipHellFire);
    HellFire();
    if (OnTutorialMap()) UpgreadeTutorial(TypeTutorial::Hellfired);
    if (MenuButtonParameter* menu = MenuButtonParameter::instan.get())
        menu->PateColorTextNormal(menu->textHellFire.get());
}

void ParentFireCreacker::HellFire() {
    if (hellFire < 100 || isHellFiring) return;
    isHellFiring = true;
    hellFire = 100;
    // The table entry itself is multiplied, so it must be divided exactly once, by HellFireReset,
    // and at the same level.
    damagePerLevel[static_cast<std::size_t>(levelIndex)] *= multiDamageHellfire;
    SetShown(objectPictureHellFire, true);
    holdHellfire = 0;
    InvokeRepeating(&ParentFireCreacker::HoldHellfire, 0, kHoldPeriod);
}

void ParentFireCreacker::HoldHellfire() {
    // Counts 0.5 per call, with calls 0.4 s apart and the first at once: a hold value of 10 is
    // reached on the 20th call, about 7.6 s in.
    holdHellfire += kHoldStep;
    if (holdHellfire < timeHoldHellfire) return;
    CancelInvoke(&ParentFireCreacker::HoldHellfire);
    HellFireReset();
    holdHellfire = 0;
}

void ParentFireCreacker::HellFireReset() {
    SetShown(objectPictureHellFire, false);
    damagePerLevel[static_cast<std::size_t>(levelIndex)] /= multiDamageHellfire;
    isHellFiring = false;
    // hellFire is not cleared here; the new charge sets it to 0 in its first pass.
    hellFirePersend = 0;
    CancelInvoke(&ParentFireCreacker::HellFireReset);
    StopCoroutine(charge_);
    charge_ = StartCoroutine(HellFirePersend());
}

void ParentFireCreacker::FiredItem6(int perLoad) {
    hellFire = perLoad;
    isHellFiring = !isFire;
    texFiedItem6 = perLoad >= 100 ? "Click->Fire" : "Loading";
}

// ---- target modes -----------------------------------------------------------------------------

void ParentFireCreacker::ChoseMode(const char* mode, const engine::AudioClipHandle& clip, engine::Text* label) {
    nameTargetOldRotate = mode;
    CallSoundSingle(clip);
    PateColorTarget(label);
    // Without a lock the next targeting step searches by the new mode.
    targetToFire.Reset();
}

void ParentFireCreacker::ChoseTargetNearest() {
    MenuButtonParameter* menu = MenuButtonParameter::instan.get();
    ChoseMode("TargetNearest", clipButtonTargetNearest, menu ? menu->textTargetNearest.get() : nullptr);
}

void ParentFireCreacker::ChoseTargetStrongest() {
    MenuButtonParameter* menu = MenuButtonParameter::instan.get();
    ChoseMode("TargetStrong", clipButtonTargetStrongest, menu ? menu->textTargetStrongest.get() : nullptr);
}

void ParentFireCreacker::ChoseTargetWeakest() {
    if (OnTutorialMap()) UpgreadeTutorial(TypeTutorial::Chosetargeted);
    MenuButtonParameter* menu = MenuButtonParameter::instan.get();
    ChoseMode("TargetWeak", clipButtonTargetWeakest, menu ? menu->textTargetWeak.get() : nullptr);
}

void ParentFireCreacker::PateColorTarget(engine::Text* textColor) {
    MenuButtonParameter* menu = MenuButtonParameter::instan.get();
    if (!menu) return;
    // The old choice's colour is reset first, so just the new one stays marked.
    menu->ResetColorTextTarget();
    menu->PateColorTextCanChose(textColor);
}

// ---- selection and the menu -------------------------------------------------------------------

void ParentFireCreacker::OnMouseDown() {
    if (ButtonGame::instan && ButtonGame::instan->isPauseGameToAddHeart) return;
    if (Tutorial::Running() || ShopController::isShopOn || BoardInformation::IsOpen()) return;
    if (GameController::instan && GameController::instan->isTutoItem6) {
        if (!IsItemCannon()) return;
        ChooseItem6();
    }
    Select();
}

void ParentFireCreacker::ClickTutorial() { Select(); }

void ParentFireCreacker::Select() {
    isChosed = true;
    // A second tap would otherwise leave two feeds writing to the menu.
    StopCoroutine(cor_UpdateParameter);
    cor_UpdateParameter = StartCoroutine(UpdateParameter());
    OnOffSphereFire(true);
}

// Has no end of its own: it feeds the menu every 0.4 s until Select or StopUpdateParameter stops
// it. The menu is looked up anew each round. At the top level the next damage repeats the current
// one, since the index stops at kGunLevels - 1.
engine::Routine ParentFireCreacker::UpdateParameter() {
    for (;;) {
        if (MenuButtonParameter* menu = MenuButtonParameter::instan.get()) {
            const auto level = static_cast<std::size_t>(levelIndex);
            menu->ParameterFireCracker(name, nameTargetOldRotate, priceSell, moneyUpLevel, isUpleveling, hellFire,
                                       isHellFiring, damagePerLevel[level],
                                       damagePerLevel[std::min<std::size_t>(level + 1, kGunLevels - 1)],
                                       multiDamageHellfire, holdHellfire, levelIndex, texFiedItem6);
        }
        co_await engine::WaitForSeconds{kMenuFeedSeconds};
    }
}

void ParentFireCreacker::StopUpdateParameter() {
    isChosed = false;
    OnOffSphereFire(false);
    StopCoroutine(cor_UpdateParameter);
}

void ParentFireCreacker::StopParameterUpdateTutorial() {
    StopUpdateParameter();
    if (MenuButtonParameter::instan) MenuButtonParameter::instan->OnOffMenuButton(false);
}

void ParentFireCreacker::ChooseFeature() {
    if ((ButtonGame::instan && ButtonGame::instan->isSetting) || ShopController::isShopOn ||
        BoardInformation::IsOpen()) {
        StopParameterUpdateTutorial();
        return;
    }
    if (!isChosed || !engine::Input::GetMouseButtonDown()) return;
    const Vector3 pointer = engine::Input::mousePosition();
    // Menu buttons come first, and a hit there ends the tap even if no action follows, so it never
    // reaches the world behind.
    if (cameraButton) {
        if (const auto hit = engine::Raycast(*cameraButton, pointer)) {
            ActOnMenuButton(hit->object->name());
            return;
        }
    }
    const bool lesson = Tutorial::Running() || (GameController::instan && GameController::instan->isTutoItem6);
    if (lesson) return;
    ActOnWorldTap();
}

void ParentFireCreacker::ActOnMenuButton(const std::string& button) {
    const MenuButtonParameter* menu = MenuButtonParameter::instan.get();
    // Sell, upgrade and Hell Fire need an open menu; the target modes do not.
    const bool open = menu && menu->IsOpen(epsilon);
    const bool item6Lesson = GameController::instan && GameController::instan->isTutoItem6;
    if (button == "ButtonSell") {
        if (open && !item6Lesson) SellFireCreaker();
    } else if (button == "ButtonUpgrade") {
        if (open) UpgreadeFireCeraker();
    } else if (button == "ButtonHellFire") {
        if (open) {
            WhenClickFireItem6();
            ChoseHellFire();
        }
    } else if (button == "ButtonTargetNearest") {
        ChoseTargetNearest();
    } else if (button == "ButtonTargetStrong") {
        ChoseTargetStrongest();
    } else if (button == "ButtonTargetWeakest") {
        ChoseTargetWeakest();
    }
}

void ParentFireCreacker::ActOnWorldTap() {
    std::optional<engine::RayHit> hit;
    if (cameraZommMove) hit = engine::Raycast(*cameraZommMove, engine::Input::mousePosition());
    if (hit && hit->object == gameObject()) return;
    // A tap on another object only ends this gun's feed and leaves the menu open; a tap that hits
    // nothing, the pedestal or Item7 closes the menu as well.
    const bool passThrough = hit && hit->object->name() != "item8_Pedestal" && hit->object->name() != "Item7";
    if (passThrough) {
        engine::Log::Info("Stop parameter");
        StopUpdateParameter();
        return;
    }
    StopParameterUpdateTutorial();
}

void ParentFireCreacker::OnOffSphereFire(bool on) { SetShown(sphereFire, on); }

void ParentFireCreacker::SphereFire() {
    GameObject* ring = sphereFire.get();
    const auto* art = ring ? ring->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!art || !art->sprite || art->sprite->pixelHeight <= 0) return;
    // pixelHeight / 200 is taken as the ring's radius at scale 1: a 400-pixel sprite counts as 2,
    // so a range of 3 needs scale 1.5.
    const float s = sphereGunPerLevel[static_cast<std::size_t>(levelIndex)] /
                    (static_cast<float>(art->sprite->pixelHeight) / 200);
    ring->SetLocalScale({s, s, 0});
}

void ParentFireCreacker::SetPosToBonus() {
    // The first call plants markers on the land at the places of the gun and its shadows; later
    // calls copy their positions back, so the gun follows the land without being its child. The
    // updated posSadow is what CommonFireCreacker pins the shadow to.
    if (!bonusAnchored_) {
        bonusAnchored_ = true;
        obj_LandToPut = GameData::objPutFireCracker.get();
        engine::Engine& e = engine::Engine::Get();
        GameObject* land = obj_LandToPut.get();
        GameObject* anchor = e.CreateObject("obj_Distan");
        anchor->SetPosition(gameObject()->position());
        anchor->SetParent(land);
        obj_Distan = anchor;
        for (std::size_t i = 0; i < kGunLevels; ++i) {
            GameObject* shadow = e.CreateObject("arrayObj_Shadow");
            shadow->SetPosition(posSadow[i]);
            shadow->SetParent(land);
            arrayObj_Shadow[i] = shadow;
        }
        return;
    }
    if (obj_Distan) gameObject()->SetPosition(obj_Distan->position());
    for (std::size_t i = 0; i < kGunLevels; ++i)
        if (arrayObj_Shadow[i]) posSadow[i] = arrayObj_Shadow[i]->position();
}

void ParentFireCreacker::CallSoundSingle(const engine::AudioClipHandle& c) {
    if (SoundManager::instan && c) SoundManager::instan->PlaySingle(c);
}
