#pragma once

#include "platform/component.h"
#include "platform/math.h"
#include "platform/object_ref.h"
#include "tutorial/tutorial_step.h"

// The first-map tutorial as the guns see it: the flags they read and the reports they send.
// The lessons are not built yet, so the reports leave every flag as it is.
class Tutorial : public engine::Behaviour<Tutorial> {
public:
    static engine::Ref<Tutorial> instance;

    engine::Ref<engine::GameObject> obj_Hand;
    bool isTutorial = false;
    bool isTutorialHellFireTarget = false;
    bool isMinigun = false;
    bool isAddGun = false;
    int chosenItemIndex = 0;
    int itemClick = 0;  // which item the lesson asks for: 1 or 2
    int stepItem = 0;
    // The lessons are over; the lesson's item bar is up (the hand walks only then).
    bool isTutorialFinish = false;
    bool isItemBarShown = false;

    void Awake() override;

    void ClickIndex(TutorialStep type, const engine::Vector3& pos);
    void ClickIndex(TutorialStep type);
    void ResetFix();
    void AddGunNotFix();
    void TutorialItem();
    void OffHandFly();

    // The flags read through the instance; on maps without a tutorial they all read false.
    static bool Running() { return instance && instance->isTutorial; }
    static bool HellFireTargetLesson() { return instance && instance->isTutorialHellFireTarget; }
};
