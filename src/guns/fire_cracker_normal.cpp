/*
 * Fires bursts of instant hits and, on map 1, walks the player through the gun lessons. The lesson
 * step `clickIndex` and two flags are static, so guns of this class share one lesson. Even steps
 * wait for a tap on the gun under the tutorial hand (`LessonTap`). Odd steps move on from shots:
 * `Fire` schedules a check, and the check advances the step when the enemies in range suit the
 * next lesson.
 */
#include "guns/fire_cracker_normal.h"

#include "match/enemy.h"
#include "match/game_controller.h"
#include "progress/game_data.h"
#include "tutorial/tutorial.h"

namespace {

constexpr float kHandReach = 0.1f;
constexpr float kLessonHeart = 88;
constexpr float kWeakerBy = 100;

bool OnTutorialMap() { return GameController::instan && GameController::instan->mapIndex == 1; }

// A null object or one without an `Enemy` counts as 0.
float HeartOf(const engine::GameObject* o) {
    const Enemy* enemy = o ? o->GetComponent<Enemy>() : nullptr;
    return enemy ? enemy->heart : 0;
}

}  // namespace

void FireCrackerNormal::InforUpdate() { FillTablesFromRoster(indexFC); }

void FireCrackerNormal::Start() {
    InforUpdate();
    ParentFireCreacker::Start();
    // A gun placed after the lesson has moved past step 0 leaves the shared state alone.
    if (clickIndex != 0 || !OnTutorialMap()) return;
    if (Tutorial::instan) Tutorial::instan->ResetFix();
    isStopParaTutorialStatic = false;
    isCancelInvoWeakest = false;
    clickIndex = 0;
    if (GameController::instan) GameController::instan->OffHand();
    if (Tutorial::instan) Tutorial::instan->ClickIndex(TypeTutorial::ChoseFirecracker, gameObject()->position());
}

void FireCrackerNormal::Update() {
    if (OnTutorialMap()) LessonFrame();
    FireStraight::Update();
}

void FireCrackerNormal::LessonFrame() {
    // The static flag asks guns of this class to close their menus. The per-gun flag makes each
    // one do so once, and line by line below it is armed again when the static flag drops.
    if (isStopParaTutorialStatic && isStopParaNoStatic) {
        isStopParaNoStatic = false;
        StopParameterUpdateTutorial();
    }
    if (!isStopParaTutorialStatic) isStopParaNoStatic = true;
    if (Tutorial::Running() && Tutorial::instan->choseItemIndex != 0) StopUpdateParameter();
    // The gun that found the weak enemy set this flag; here the other guns drop their own pending
    // checks.
    if (isCancelInvoWeakest) CancelInvoke(&FireCrackerNormal::TargetWeakest);
}

void FireCrackerNormal::Fire() {
    FireStraight::Fire();
    LossHeartTarget(damagePerLevel[static_cast<std::size_t>(levelIndex)], targetToFire.get(), 0);
    if (!OnTutorialMap()) return;
    // Both checks run later, when the step may have changed, so each tests `clickIndex` again
    // before it acts.
    if (clickIndex == 3) {
        Invoke(&FireCrackerNormal::TargetWeakest, 0.86f);
    } else if (clickIndex == 1 && hellFirePersend >= 100 && !isHellFiring) {
        Invoke(&FireCrackerNormal::CheckTargetTutorialHellfire, 1.0f);
    }
}

bool FireCrackerNormal::HandOnThisGun() const {
    const Tutorial* tutorial = Tutorial::instan.get();
    const engine::GameObject* hand = tutorial ? tutorial->obj_Hand.get() : nullptr;
    return hand && engine::Vector3::Distance2D(hand->position(), gameObject()->position()) <= kHandReach;
}

void FireCrackerNormal::LessonTap() {
    Tutorial* tutorial = Tutorial::instan.get();
    // This also covers a missing tutorial, which is why `tutorial` is used below without a null
    // check.
    if (!HandOnThisGun()) return;
    if (clickIndex == 0) {
        clickIndex = 1;
        ClickTutorial();
        tutorial->ClickIndex(TypeTutorial::Update);
    } else if (clickIndex == 2) {
        clickIndex = 3;
        ClickTutorial();
        // Lowering the flag re-arms the guns, so that `TargetWeakest` can close their menus again
        // at step 4.
        isStopParaTutorialStatic = false;
        tutorial->ClickIndex(TypeTutorial::Hellfire);
    } else if (clickIndex == 4) {
        clickIndex = 5;
        ClickTutorial();
        tutorial->ClickIndex(TypeTutorial::Chosetarget);
        tutorial->TutorialItem();
    }
}

void FireCrackerNormal::OnMouseDown() {
    const bool lessonTap = clickIndex == 0 || clickIndex == 2 || clickIndex == 4;
    if (OnTutorialMap() && lessonTap && Tutorial::Running()) LessonTap();
    // Asked afresh, after `LessonTap` has had its turn with the tutorial.
    if (!Tutorial::Running()) {
        isCancelInvoWeakest = false;
        ParentFireCreacker::OnMouseDown();
    }
    GameData::indexChooseFC = indexFC;
}

void FireCrackerNormal::UpgreadeTutorial(TypeTutorial typeTutorial) {
    // Target-mode news counts from step 4 on, upgrade and Hell Fire news up to step 3. At step 5,
    // `Chosetargeted` passes and `Updated` is dropped.
    if (typeTutorial == TypeTutorial::Chosetargeted && clickIndex <= 3) return;
    if ((typeTutorial == TypeTutorial::Updated || typeTutorial == TypeTutorial::Hellfired) && clickIndex > 3) return;
    if (Tutorial::instan) Tutorial::instan->ClickIndex(typeTutorial);
}

void FireCrackerNormal::CheckTargetTutorialHellfire() {
    if (hellFirePersend < 100 || isHellFiring) return;
    ListEnemy();
    if (ListEnemyCollider.size() < 3) return;
    int strong = 0;
    for (const auto& collider : ListEnemyCollider) {
        if (!collider || HeartOf(collider->gameObject()) <= kLessonHeart) continue;
        // The third enemy above 88 moves the lesson on: with hearts 90, 88, 100 and 120 that is
        // the one with 120.
        if (++strong > 2 && clickIndex == 1) {
            isStopParaTutorialStatic = true;
            if (Tutorial::instan) Tutorial::instan->ClickIndex(TypeTutorial::ChoseFirecracker, gameObject()->position());
            clickIndex = 2;
            return;
        }
    }
}

void FireCrackerNormal::TargetWeakest() {
    if (clickIndex != 3) return;
    ListEnemy();
    if (ListEnemyCollider.size() < 2) return;
    for (const auto& collider : ListEnemyCollider) {
        if (!targetToFire) return;
        // An enemy qualifies when it has over 100 less heart than the current target: against 300,
        // a heart of 199 passes and 200 does not.
        if (!collider || HeartOf(collider->gameObject()) >= HeartOf(targetToFire.get()) - kWeakerBy) continue;
        isStopParaTutorialStatic = true;
        isCancelInvoWeakest = true;
        if (Tutorial::instan) Tutorial::instan->ClickIndex(TypeTutorial::ChoseFirecracker, gameObject()->position());
        clickIndex = 4;
        return;
    }
}
