#pragma once

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/layer_mask.h"
#include "platform/math.h"
#include "platform/object_ref.h"
#include "platform/routine.h"
#include "tutorial/tutorial_settings.h"
#include "tutorial/tutorial_step.h"

class ItemButton;

// The first-map tutorial: a hand over the frozen game leads through the gun lessons (tap, upgrade,
// Hell Fire, weakest target), two item drops and the air strike, and asks for another gun when
// enemies pile up. The guns, the item bar, the dropped items and the air strike report back; the
// watchers run in game time, the hand steps in real time. Nothing is stored: every match of map 1
// runs it again, and on any other map the object removes itself.
class Tutorial : public engine::Behaviour<Tutorial> {
public:
    static engine::Ref<Tutorial> instance;
    static inline const std::string pauseTutorial = "Tutorial";
    static inline int stepItem = 5;
    // 0 before the first item lesson, 1 after it.
    static inline int onItemIndex = 0;
    static inline bool isItem1Clicked = false;
    // The lessons finished in this match, in order, by name.
    static inline std::vector<std::string> lessonsCompleted;

    // Scene values. The hand carries an animator with the bool "isMove".
    engine::Ref<engine::GameObject> hand;
    engine::Ref<engine::GameObject> upgradePlace, hellFirePlace, weakestTargetPlace, openItemBarPlace;
    engine::Ref<engine::GameObject> item1Place, item2Place, airStrikePlace, airStrikeDragPlace;
    std::vector<engine::Ref<engine::GameObject>> checkPoints;
    // Where an item hand walk ends, by the check point to be scanned next.
    std::vector<engine::Ref<engine::GameObject>> handWalkEnds;
    float radiusCheckEnemy = 0.6f;
    engine::LayerMask layerMaskEnemy = engine::LayerMask::GetMask("Enemy");
    float speedMoveHand = 3;
    float airStrikeHandScale = 0.368f;
    int airStrikeCheckPoint = 2;
    engine::Ref<ItemButton> itemBar;
    TutorialTimings timings;
    TutorialThresholds thresholds;

    // State.
    bool isTutorial = false;
    bool isTutorialHellFireTarget = false;
    bool isMinigun = false;  // the hand has shown at least once
    bool isAddGun = false;
    int chosenItemIndex = 0;
    int itemClick = 0;  // which item the lesson asks for: 1 or 2
    bool isAirStrikeLesson = false;
    bool isTutorialFinish = false;
    std::size_t nextCheckPoint = 0;

    void Awake() override;
    void Start() override;

    void ClickIndex(TutorialStep type, const engine::Vector3& pos);
    void ClickIndex(TutorialStep type);
    void OnHand(const engine::Vector3& pos);
    void OffHand();
    void ResetFix();
    void AddGunNotFix();
    void TutorialItem();
    void OffHandFly();
    void TutorialUpdate();
    void TutorialHellfire();
    void TutorialTargetWeakest();
    void TutorialChooseOnItem();
    bool ItemBarShown() const;

    // The flags read through the instance; on maps without a tutorial they all read false.
    static bool Running() { return instance && instance->isTutorial; }
    static bool HellFireTargetLesson() { return instance && instance->isTutorialHellFireTarget; }

private:
    void CheckEnemyToAddGun();
    void CheckEnemyForItem();
    void CheckEnemyForAirStrike();
    bool ThreeEnemiesAbove(float hitPoints) const;
    void ItemDropped(bool first);
    void HandAt(const engine::Ref<engine::GameObject>& place);
    void ItemHandWalk(int item);
    void AirStrikeHandWalk();
    void BeginLesson(const char* name);
    void CompleteLesson(const char* name);
    bool GameRunning() const;
    void TogglePause();
    engine::Routine HandAfter(float seconds, engine::Ref<engine::GameObject> place, bool hellFireTarget);
    engine::Routine ItemLessonAfterOpening();

    engine::RoutineHandle secondItemLesson_;
    std::string lessonShowing_;
};
