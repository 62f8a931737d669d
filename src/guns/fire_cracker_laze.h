#pragma once

#include "guns/fire_laze.h"
#include "guns/update_infor_interface.h"

// The laser: a beam stretched to the target, damage every 0.05 s.
class FireCrackerLaze : public engine::Behaviour<FireCrackerLaze, FireLaze>, public UpdateInforInterface {
public:
    static constexpr int indexFC = 3;

    void InforUpdate() override;
    void Start() override;
    void Fire() override;
    void OnMouseDown() override;

    void FireLazeRepeat();
    void CallLazeLoop();
    void StopLazeLoop();
};
