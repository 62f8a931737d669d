#pragma once

#include "guns/beam_gun.h"
#include "guns/follows_permanent_levels.h"

// The flame gun: a flame ("Phun Lua1") of fixed length, damage every 0.05 s, and it sets the
// enemies it touches on fire.
class FlameGun : public engine::Behaviour<FlameGun, BeamGun>, public FollowsPermanentLevels {
public:
    static constexpr int indexGun = 5;

    void RefreshTables() override;
    void Start() override;
    void Fire() override;
    void OnMouseDown() override;
    void SetOffObj(engine::GameObject* obj) override;

    void FireBurnRepeat();
    void CallBurnFireLoop();
    void StopBurnFireLoop();
};
