#pragma once

#include "guns/fire_straight.h"
#include "guns/update_infor_interface.h"

// The minigun: an instant hit per shot. On the first map it also carries the gun lessons.
class FireCrackerNormal : public engine::Behaviour<FireCrackerNormal, FireStraight>, public UpdateInforInterface {
public:
    static constexpr int indexFC = 1;
    bool isStopParaNoStatic = true;
    // The gun lesson under way: 0 tap, 1 upgrade, 2 tap, 3 Hell Fire, 4 tap, 5 target mode.
    static inline int clickIndex = 0;
    static inline bool isStopParaTutorialStatic = false;
    static inline bool isCancelInvoWeakest = false;

    void InforUpdate() override;
    void Start() override;
    void Update() override;
    void Fire() override;
    void OnMouseDown() override;
    void UpgreadeTutorial(TypeTutorial typeTutorial) override;

    void CheckTargetTutorialHellfire();
    void TargetWeakest();

private:
    bool HandOnThisGun() const;
    void LessonTap();
    void LessonFrame();
};
