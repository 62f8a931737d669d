#pragma once

#include "guns/fire_laze.h"
#include "guns/update_infor_interface.h"

// The slow gun: a beam ("Dan Slow") that takes `damageSlow` of speed from the enemies it touches.
class FireCrackerSlow : public engine::Behaviour<FireCrackerSlow, FireLaze>, public UpdateInforInterface {
public:
    static constexpr int indexFC = 2;
    float damageSlow = 0;

    void InforUpdate() override;
    void Start() override;
    void Fire() override;
    void OnMouseDown() override;
    void SetOffObj(engine::GameObject* obj) override;

    void CheckEnemyTarget();
    void CallSlowLoop();
    void StopSlowLoop();
};
