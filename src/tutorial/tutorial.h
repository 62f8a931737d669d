#pragma once

#include "platform/component.h"
#include "platform/math.h"
#include "platform/object_ref.h"
#include "tutorial/type_tutorial.h"

// The first-map tutorial as the guns see it: the flags they read and the reports they send.
// The lessons are not built yet, so the reports leave every flag as it is.
class Tutorial : public engine::Behaviour<Tutorial> {
public:
    static engine::Ref<Tutorial> instan;

    engine::Ref<engine::GameObject> obj_Hand;
    bool isTutorial = false;
    bool isTutorialHellFireTarget = false;
    bool isFireCrackerNormal = false;
    bool isAddFireCracker = false;
    int choseItemIndex = 0;

    void Awake() override;

    void ClickIndex(TypeTutorial type, const engine::Vector3& pos);
    void ClickIndex(TypeTutorial type);
    void ResetFix();
    void AddFireCrackerNotFix();
    void TutorialItem();

    // The flags read through the instance; on maps without a tutorial they all read false.
    static bool Running() { return instan && instan->isTutorial; }
    static bool HellFireTargetLesson() { return instan && instan->isTutorialHellFireTarget; }
};
