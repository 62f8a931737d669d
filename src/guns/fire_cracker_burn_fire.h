#pragma once

#include "guns/fire_laze.h"
#include "guns/update_infor_interface.h"

// The flame gun: a flame ("Phun Lua1") of fixed length, damage every 0.05 s, and it sets the
// enemies it touches on fire.
class FireCrackerBurnFire : public engine::Behaviour<FireCrackerBurnFire, FireLaze>, public UpdateInforInterface {
public:
    static constexpr int indexFC = 5;

    void InforUpdate() override;
    void Start() override;
    void Fire() override;
    void OnMouseDown() override;
    void SetOffObj(engine::GameObject* obj) override;

    void FireBurnRepeat();
    void CallBurnFireLoop();
    void StopBurnFireLoop();
};
