/*
 * Leads the player through the first map's lessons by pausing the match and pointing a hand at the
 * next place to tap. Repeating checks look for enemies that suit a lesson, while ClickIndex
 * receives the steps reported by the guns and the item bar. OnHand and OffHand pair the hand with
 * the pause, and BeginLesson and CompleteLesson keep the record. The item lessons come in order,
 * and the second one starts the watch for the air strike.
 */
#include "tutorial/tutorial.h"

#include "gameplay_ui/coroutine_util.h"
#include "gameplay_ui/hud_effects.h"
#include "gameplay_ui/match_input.h"
#include "guns/gun.h"
#include "guns/gun_menu.h"
#include "guns/minigun.h"
#include "items/item_button.h"
#include "match/enemy.h"
#include "match/game_controller.h"
#include "platform/drawing_components.h"
#include "platform/engine.h"
#include "platform/physics2d.h"

namespace {

constexpr int kTutorialMap = 1;
constexpr int kItemLessonIndex = 4;

// A null collider or one without an Enemy reads as 0, so it does not count as strong against a
// threshold of 0 or more.
float HitPointsOf(const engine::Collider2D* collider) {
    const Enemy* enemy = collider ? collider->gameObject()->GetComponent<Enemy>() : nullptr;
    return enemy ? enemy->hitPoints : 0;
}

std::vector<engine::Collider2D*> EnemiesNear(const engine::Vector3& at, float radius, engine::LayerMask mask) {
    return engine::Engine::Get().physics().OverlapCircleAll({at.x, at.y, 0}, radius, mask);
}

void SetMoving(engine::GameObject* hand, bool moving) {
    if (auto* animator = hand ? hand->GetComponentInChildren<engine::Animator>() : nullptr)
        animator->SetBool("isMove", moving);
}

}  // namespace

engine::Ref<Tutorial> Tutorial::instance;

// The first Tutorial keeps the place; a later one does not replace it while it lives.
void Tutorial::Awake() {
    if (!instance) instance = this;
}

void Tutorial::Start() {
    lessonsCompleted.clear();
    chosenItemIndex = 0;
    stepItem = 5;
    isTutorialFinish = false;
    onItemIndex = 0;
    isItem1Clicked = false;
    // These two counters are static and would otherwise keep their values from the match before.
    Gun::numberGunCurrent = 0;
    Minigun::clickIndex = 0;
    // On any other map the object removes itself before a watch is started.
    if (GameController::instance && GameController::instance->mapIndex != kTutorialMap) {
        engine::Object::Destroy(gameObject());
        return;
    }
    InvokeRepeating(&Tutorial::CheckEnemyToAddGun, timings.addGunFirst, timings.addGunEvery);
}

// ---- the hand ---------------------------------------------------------------------------------

bool Tutorial::GameRunning() const { return engine::Time::timeScale() >= 0.1f; }

// The callers use this one call both to pause and to resume, so they check GameRunning first; a
// call in the wrong state would turn the pause the other way.
void Tutorial::TogglePause() {
    if (MatchInput::instance) MatchInput::instance->PauseGame(pauseTutorial);
}

// Pauses only a running match, so showing the hand twice does not resume it. The flags are set
// even when there is no hand to show.
void Tutorial::OnHand(const engine::Vector3& pos) {
    if (GameRunning()) TogglePause();
    isTutorial = true;
    isMinigun = true;
    if (!hand) return;
    hand->SetPosition(pos);
    hand->SetActive(true);
}

// Also clears isTutorialHellFireTarget, so a lesson that needs that flag has to set it after this
// call.
void Tutorial::OffHand() {
    if (!GameRunning()) TogglePause();
    isTutorialHellFireTarget = false;
    isTutorial = false;
    if (!hand) return;
    hand->SetActive(false);
    SetMoving(hand.get(), false);
}

// Only places the hand and stops its moving animation; the pause and the lesson flags stay as they
// are.
void Tutorial::HandAt(const engine::Ref<engine::GameObject>& place) {
    if (!hand || !place) return;
    hand->SetPosition(place->position());
    SetMoving(hand.get(), false);
}

// Ends what AddGunNotFix began: resumes the match and records the lesson only if the prompt was
// up.
void Tutorial::ResetFix() {
    if (!GameRunning()) TogglePause();
    if (isAddGun) CompleteLesson("addGun");
    isAddGun = false;
}

void Tutorial::AddGunNotFix() {
    isAddGun = true;
    BeginLesson("addGun");
    if (GameRunning()) TogglePause();
    // At 0, the next ChooseGun report starts the upgrade lesson.
    Minigun::clickIndex = 0;
    if (GameController::instance) GameController::instance->OnHandTest();
}

bool Tutorial::ItemBarShown() const { return itemBar && itemBar->isEnableItem; }

// ---- lesson names -----------------------------------------------------------------------------

void Tutorial::BeginLesson(const char* name) { lessonShowing_ = name; }

// Records a lesson only while it is the one showing. A second report of "upgrade" finds the name
// already cleared and adds nothing.
void Tutorial::CompleteLesson(const char* name) {
    if (lessonShowing_ != name) return;
    lessonsCompleted.push_back(lessonShowing_);
    lessonShowing_.clear();
}

// ---- step reports -----------------------------------------------------------------------------

void Tutorial::ClickIndex(TutorialStep type, const engine::Vector3& pos) {
    if (type != TutorialStep::ChooseGun) return;
    // The gun asks for a tap before each of its lessons; which one follows from where it stands.
    if (Minigun::clickIndex == 0) {
        // OnHand sets isMinigun, so the placing is recorded only when no hand has been shown
        // before.
        if (!isMinigun) lessonsCompleted.emplace_back("placeGun");
        BeginLesson("upgrade");
    } else {
        // Index 1 leads to the hell-fire lesson and any other non-zero index to the target lesson.
        BeginLesson(Minigun::clickIndex == 1 ? "hellFire" : "weakestTarget");
    }
    OnHand(pos);
}

void Tutorial::ClickIndex(TutorialStep type) {
    const int step = static_cast<int>(type);
    // Once the second item is dropped, all further steps are ignored here.
    if (isTutorialFinish || step < 1 || step > 10) return;
    switch (type) {
        case TutorialStep::Update:
            isTutorial = true;
            StartCoroutine(HandAfter(timings.upgradeHand, upgradePlace, false));
            return;
        case TutorialStep::Hellfire:
            StartCoroutine(HandAfter(timings.hellFireHand, hellFirePlace, true));
            return;
        case TutorialStep::ChooseTarget:
            StartCoroutine(HandAfter(timings.targetHand, weakestTargetPlace, true));
            return;
        case TutorialStep::ChooseItem:
            TutorialChooseOnItem();
            return;
        case TutorialStep::ItemChosen:
            // The handle is kept so that TutorialChooseOnItem can stop the lesson while it still
            // waits.
            secondItemLesson_ = StartCoroutine(ItemLessonAfterOpening());
            return;
        case TutorialStep::Item1Chosen:
        case TutorialStep::Item2Chosen:
            ItemDropped(type == TutorialStep::Item1Chosen);
            return;
        case TutorialStep::Updated:
            CompleteLesson("upgrade");
            break;
        case TutorialStep::Hellfired:
            CompleteLesson("hellFire");
            break;
        case TutorialStep::TargetChosen:
            CompleteLesson("weakestTarget");
            break;
        default:
            break;
    }
    // Reached by the cases that break, where a lesson has been done and the hand must go. The
    // cases that return deal with the hand themselves.
    OffHand();
}

// Waits in real time, so the delay also runs out while the match is paused.
engine::Routine Tutorial::HandAfter(float seconds, engine::Ref<engine::GameObject> place, bool hellFireTarget) {
    co_await CoroutineUtil::WaitForRealSeconds(seconds);
    if (hellFireTarget) {
        // OffHand comes first because it clears both flags set below it; OnHand then pauses the
        // match again.
        OffHand();
        isTutorialHellFireTarget = true;
        isTutorial = true;
    }
    if (place) OnHand(place->position());
}

void Tutorial::TutorialUpdate() { StartCoroutine(HandAfter(timings.upgradeHand, upgradePlace, false)); }

void Tutorial::TutorialHellfire() { StartCoroutine(HandAfter(timings.hellFireHand, hellFirePlace, true)); }

void Tutorial::TutorialTargetWeakest() { StartCoroutine(HandAfter(timings.targetHand, weakestTargetPlace, true)); }

// ---- the item lessons -------------------------------------------------------------------------

void Tutorial::TutorialItem() {
    // Cancelling first keeps a second call from leaving two watches running.
    CancelInvoke(&Tutorial::CheckEnemyForItem);
    InvokeRepeating(&Tutorial::CheckEnemyForItem, timings.itemWatchFirst, timings.itemWatchEvery);
}

void Tutorial::CheckEnemyForItem() {
    if (checkPoints.empty()) return;
    bool triggered = false;
    // For the first item each check looks at one point and moves on, so three points are visited
    // 0, 1, 2, 0. Two colliders in range are enough, whatever their hit points.
    if (onItemIndex == 0) {
        const engine::GameObject* point = checkPoints[nextCheckPoint].get();
        triggered = point && EnemiesNear(point->position(), radiusCheckEnemy, layerMaskEnemy).size() >= 2;
        nextCheckPoint = (nextCheckPoint + 1) % checkPoints.size();
    } else if (const engine::GameObject* point = checkPoints.front().get()) {
        // For the second item only the first point counts, and two enemies there must have more
        // hit points than the threshold; one exactly at it does not count.
        const auto near = EnemiesNear(point->position(), radiusCheckEnemy, layerMaskEnemy);
        int strong = 0;
        for (const engine::Collider2D* collider : near)
            if (HitPointsOf(collider) > thresholds.secondItemHitPoints) ++strong;
        triggered = near.size() >= 2 && strong >= 2;
        // ItemLessonAfterOpening shows the second lesson only with this flag set.
        if (triggered) isItem1Clicked = true;
    }
    if (!triggered) return;
    if (!isTutorialFinish) TutorialChooseOnItem();
    CancelInvoke(&Tutorial::CheckEnemyForItem);
}

void Tutorial::TutorialChooseOnItem() {
    chosenItemIndex = 6;
    // A lesson still waiting from an earlier opening would otherwise move the hand away from the
    // item bar's button.
    StopCoroutine(secondItemLesson_);
    if (itemBar) itemBar->OffItem();
    // The target lesson leaves the gun menu open, and a tap on the ground counts only without it.
    if (GunMenu::instance) GunMenu::instance->OnOffMenuButton(false);
    BeginLesson(onItemIndex == 0 ? "item1" : "item2");
    if (openItemBarPlace) OnHand(openItemBarPlace->position());
}

engine::Routine Tutorial::ItemLessonAfterOpening() {
    co_await CoroutineUtil::WaitForRealSeconds(timings.itemHand);
    if (onItemIndex == 0) {
        chosenItemIndex = kItemLessonIndex;
        if (item1Place) OnHand(item1Place->position());
        ItemHandWalk(1);
        // From here on the enemy check and the lesson name use the second item's rules.
        onItemIndex = 1;
    } else if (isItem1Clicked) {
        // The second lesson waits twice: with itemHand at 0.5, its hand sets off after 1 second.
        co_await CoroutineUtil::WaitForRealSeconds(timings.itemHand);
        ItemHandWalk(2);
    }
}

// Repeats the drag as a loop: the hand is put on the item, moves to its end point, and moveFinish
// calls this method again. Without a HUD or end points the hand just stays on the item.
void Tutorial::ItemHandWalk(int item) {
    itemClick = item;
    HandAt(item == 1 ? item1Place : item2Place);
    HudEffects* hud = HudEffects::instance.get();
    if (!hud || handWalkEnds.empty()) return;
    engine::Ref<Tutorial> self(this);
    hud->moveFinish = [self, item] {
        if (self) self->ItemHandWalk(item);
    };
    hud->MoveTowardPos(hand.get(), handWalkEnds[nextCheckPoint % handWalkEnds.size()].get(), speedMoveHand);
}

void Tutorial::ItemDropped(bool first) {
    OffHand();
    chosenItemIndex = 6;
    // Breaks the loop of ItemHandWalk; otherwise the hand would start again after the drop.
    if (HudEffects::instance) HudEffects::instance->moveFinish = nullptr;
    if (first) {
        CompleteLesson("item1");
        // The second item's watch starts only after this delay; the second drop goes on to the air
        // strike instead.
        Invoke(&Tutorial::TutorialItem, timings.nextItemLesson);
        return;
    }
    CompleteLesson("item2");
    isTutorialFinish = true;
    InvokeRepeating(&Tutorial::CheckEnemyForAirStrike, timings.airStrikeWatchFirst, timings.airStrikeWatchEvery);
}

// ---- the air strike ---------------------------------------------------------------------------

void Tutorial::CheckEnemyForAirStrike() {
    if (!MatchInput::instance || MatchInput::instance->percentageFireFight < 100) return;
    // A negative index becomes a huge unsigned one, fails the bounds test and gives no point.
    const auto at = static_cast<std::size_t>(airStrikeCheckPoint);
    const engine::GameObject* point = at < checkPoints.size() ? checkPoints[at].get() : nullptr;
    if (!point) return;
    for (const engine::Collider2D* collider : EnemiesNear(point->position(), radiusCheckEnemy, layerMaskEnemy)) {
        // One enemy above the threshold is enough; the first one found starts the lesson and ends
        // the watch.
        if (HitPointsOf(collider) <= thresholds.airStrikeHitPoints) continue;
        if (airStrikePlace) OnHand(airStrikePlace->position());
        isAirStrikeLesson = true;
        BeginLesson("airStrike");
        AirStrikeHandWalk();
        CancelInvoke(&Tutorial::CheckEnemyForAirStrike);
        return;
    }
}

// Works as a loop like ItemHandWalk, from the air strike's button to the drag place, until
// OffHandFly clears moveFinish.
void Tutorial::AirStrikeHandWalk() {
    if (!hand) return;
    hand->SetLocalScale({airStrikeHandScale, airStrikeHandScale, 1});
    HandAt(airStrikePlace);
    HudEffects* hud = HudEffects::instance.get();
    if (!hud) return;
    engine::Ref<Tutorial> self(this);
    hud->moveFinish = [self] {
        if (self) self->AirStrikeHandWalk();
    };
    hud->MoveTowardPos(hand.get(), airStrikeDragPlace.get(), speedMoveHand);
}

void Tutorial::OffHandFly() {
    OffHand();
    CompleteLesson("airStrike");
    if (HudEffects::instance) HudEffects::instance->moveFinish = nullptr;
}

// ---- the add-a-gun prompt ---------------------------------------------------------------------

void Tutorial::CheckEnemyToAddGun() {
    // The prompt is over for good once three guns stand or the gun lessons have passed index 2.
    if (Minigun::clickIndex > 2 || Gun::numberGunCurrent >= 3) {
        CancelInvoke(&Tutorial::CheckEnemyToAddGun);
        return;
    }
    const GameController* game = GameController::instance.get();
    if (!game || game->GetMoney() < thresholds.addGunMinMoney) return;
    const int n = Gun::numberGunCurrent;
    // The gun count picks the threshold, so each further gun has its own. A count without an entry
    // gives no prompt.
    if (n < 0 || n >= static_cast<int>(thresholds.addGunHitPoints.size())) return;
    if (ThreeEnemiesAbove(thresholds.addGunHitPoints[static_cast<std::size_t>(n)])) AddGunNotFix();
}

// Stops at the third strong enemy: with a limit of 60 and hit points 50, 80, 90 and 100, the
// fourth collider decides. Fewer than three colliders fail at once.
bool Tutorial::ThreeEnemiesAbove(float hitPoints) const {
    const auto near = EnemiesNear(gameObject()->position(), thresholds.addGunRadius, layerMaskEnemy);
    if (near.size() < 3) return false;
    int strong = 0;
    for (const engine::Collider2D* collider : near)
        if (HitPointsOf(collider) > hitPoints && ++strong == 3) return true;
    return false;
}
