#pragma once

#include "guns/burst_gun.h"
#include "guns/follows_permanent_levels.h"

// The minigun: an instant hit per shot. On the first map it also carries the gun lessons.
class Minigun : public engine::Behaviour<Minigun, BurstGun>, public FollowsPermanentLevels {
public:
    static constexpr int indexGun = 1;
    bool isStopParametersNoStatic = true;
    // The gun lesson under way: 0 tap, 1 upgrade, 2 tap, 3 Hell Fire, 4 tap, 5 target mode.
    static inline int clickIndex = 0;
    static inline bool isStopParametersTutorialStatic = false;
    static inline bool isCancelInvokeWeakest = false;

    void RefreshTables() override;
    void Start() override;
    void Update() override;
    void Fire() override;
    void OnMouseDown() override;
    void UpgradeTutorial(TutorialStep tutorialStep) override;

    void CheckTargetTutorialHellfire();
    void TargetWeakest();

private:
    bool HandOnThisGun() const;
    void LessonTap();
    void LessonFrame();
};
