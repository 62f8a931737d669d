#pragma once

#include "guns/beam_gun.h"
#include "guns/follows_permanent_levels.h"

// The slow gun: a beam ("Dan Slow") that takes `damageSlow` of speed from the enemies it touches.
class SlowGun : public engine::Behaviour<SlowGun, BeamGun>, public FollowsPermanentLevels {
public:
    static constexpr int indexGun = 2;
    float damageSlow = 0;

    void RefreshTables() override;
    void Start() override;
    void Fire() override;
    void OnMouseDown() override;
    void SetOffObj(engine::GameObject* obj) override;

    void CheckEnemyTarget();
    void CallSlowLoop();
    void StopSlowLoop();
};
