/*
 * Adds an instant hit to each burst shot and, on the tutorial map, walks the player through the
 * gun lessons. The static clickIndex is the lesson state shared by all miniguns: 0, 2 and 4 wait
 * for a tap on the gun, handled by LessonTap, while 1, 3 and 5 wait for an upgrade, a Hell Fire or
 * a mode change. Shots move it from 1 to 2 and from 3 to 4 through delayed checks of the listed
 * enemies.
 */
#include "guns/minigun.h"

#include "match/enemy.h"
#include "match/game_controller.h"
#include "progress/game_data.h"
#include "tutorial/tutorial.h"

namespace {

constexpr float kHandReach = 0.1f;
constexpr float kLessonHitPoints = 88;
constexpr float kWeakerBy = 100;

bool OnTutorialMap() { return GameController::instance && GameController::instance->mapIndex == 1; }

float HitPointsOf(const engine::GameObject* o) {
    const Enemy* enemy = o ? o->GetComponent<Enemy>() : nullptr;
    return enemy ? enemy->hitPoints : 0;
}

}  // namespace

void Minigun::RefreshTables() { FillTablesFromRoster(indexGun); }

void Minigun::Start() {
    RefreshTables();
    Gun::Start();
    // clickIndex outlives a single gun, so a minigun placed after the first lesson tap leaves the
    // lesson alone.
    if (clickIndex != 0 || !OnTutorialMap()) return;
    if (Tutorial::instance) Tutorial::instance->ResetFix();
    isStopParametersTutorialStatic = false;
    isCancelInvokeWeakest = false;
    clickIndex = 0;
    if (GameController::instance) GameController::instance->OffHand();
    if (Tutorial::instance) Tutorial::instance->ClickIndex(TutorialStep::ChooseGun, gameObject()->position());
}

void Minigun::Update() {
    if (OnTutorialMap()) LessonFrame();
    BurstGun::Update();
}

void Minigun::LessonFrame() {
    // The shared flag asks for StopParameterUpdateTutorial; the per-gun flag lets each gun obey
    // once and is armed again only after the shared one drops.
    if (isStopParametersTutorialStatic && isStopParametersNoStatic) {
        isStopParametersNoStatic = false;
        StopParameterUpdateTutorial();
    }
    if (!isStopParametersTutorialStatic) isStopParametersNoStatic = true;
    if (Tutorial::Running() && Tutorial::instance->chosenItemIndex != 0) StopUpdateParameter();
    // Every shot in lesson 3 schedules another check, so the leftovers are cancelled once one has
    // found its enemy.
    if (isCancelInvokeWeakest) CancelInvoke(&Minigun::TargetWeakest);
}

void Minigun::Fire() {
    BurstGun::Fire();
    LoseHitPointsTarget(damagePerLevel[static_cast<std::size_t>(levelIndex)], targetToFire.get(), 0);
    if (!OnTutorialMap()) return;
    if (clickIndex == 3) {
        Invoke(&Minigun::TargetWeakest, 0.86f);
    } else if (clickIndex == 1 && hellFirePercent >= 100 && !isHellFiring) {
        Invoke(&Minigun::CheckTargetTutorialHellfire, 1.0f);
    }
}

bool Minigun::HandOnThisGun() const {
    const Tutorial* tutorial = Tutorial::instance.get();
    const engine::GameObject* hand = tutorial ? tutorial->hand.get() : nullptr;
    return hand && engine::Vector3::Distance2D(hand->position(), gameObject()->position()) <= kHandReach;
}

void Minigun::LessonTap() {
    Tutorial* tutorial = Tutorial::instance.get();
    // Also covers a missing tutorial, since HandOnThisGun is false without one; the uses below
    // rely on it.
    if (!HandOnThisGun()) return;
    if (clickIndex == 0) {
        clickIndex = 1;
        ClickTutorial();
        tutorial->ClickIndex(TutorialStep::Update);
    } else if (clickIndex == 2) {
        clickIndex = 3;
        ClickTutorial();
        isStopParametersTutorialStatic = false;
        tutorial->ClickIndex(TutorialStep::Hellfire);
    } else if (clickIndex == 4) {
        clickIndex = 5;
        ClickTutorial();
        tutorial->ClickIndex(TutorialStep::ChooseTarget);
        tutorial->TutorialItem();
    }
}

void Minigun::OnMouseDown() {
    const bool lessonTap = clickIndex == 0 || clickIndex == 2 || clickIndex == 4;
    if (OnTutorialMap() && lessonTap && Tutorial::Running()) LessonTap();
    if (!Tutorial::Running()) {
        isCancelInvokeWeakest = false;
        Gun::OnMouseDown();
    }
    GameData::indexChooseGun = indexGun;
}

void Minigun::UpgradeTutorial(TutorialStep tutorialStep) {
    // Lets through only reports that fit the lesson: TargetChosen counts from clickIndex 4 on,
    // Updated and Hellfired up to 3.
    if (tutorialStep == TutorialStep::TargetChosen && clickIndex <= 3) return;
    if ((tutorialStep == TutorialStep::Updated || tutorialStep == TutorialStep::Hellfired) && clickIndex > 3) return;
    if (Tutorial::instance) Tutorial::instance->ClickIndex(tutorialStep);
}

void Minigun::CheckTargetTutorialHellfire() {
    if (hellFirePercent < 100 || isHellFiring) return;
    ListEnemy();
    if (ListEnemyCollider.size() < 3) return;
    int strong = 0;
    for (const auto& collider : ListEnemyCollider) {
        if (!collider || HitPointsOf(collider->gameObject()) <= kLessonHitPoints) continue;
        // Three enemies above 88 are needed: with 90, 120, 88 and 200 hit points the 88 is skipped
        // and the 200 is the third. Testing clickIndex keeps a late check from setting the lesson
        // back.
        if (++strong > 2 && clickIndex == 1) {
            isStopParametersTutorialStatic = true;
            if (Tutorial::instance) Tutorial::instance->ClickIndex(TutorialStep::ChooseGun, gameObject()->position());
            clickIndex = 2;
            return;
        }
    }
}

void Minigun::TargetWeakest() {
    if (clickIndex != 3) return;
    ListEnemy();
    if (ListEnemyCollider.size() < 2) return;
    for (const auto& collider : ListEnemyCollider) {
        if (!targetToFire) return;
        // Needs an enemy more than 100 below the target: against 250, one with 149 passes and one
        // with 150 does not.
        if (!collider || HitPointsOf(collider->gameObject()) >= HitPointsOf(targetToFire.get()) - kWeakerBy) continue;
        isStopParametersTutorialStatic = true;
        isCancelInvokeWeakest = true;
        if (Tutorial::instance) Tutorial::instance->ClickIndex(TutorialStep::ChooseGun, gameObject()->position());
        clickIndex = 4;
        return;
    }
}
