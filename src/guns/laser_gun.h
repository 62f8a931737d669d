#pragma once

#include "guns/beam_gun.h"
#include "guns/follows_permanent_levels.h"

// The laser: a beam stretched to the target, damage every 0.05 s.
class LaserGun : public engine::Behaviour<LaserGun, BeamGun>, public FollowsPermanentLevels {
public:
    static constexpr int indexGun = 3;

    void RefreshTables() override;
    void Start() override;
    void Fire() override;
    void OnMouseDown() override;

    void FireLaserRepeat();
    void CallLaserLoop();
    void StopLaserLoop();
};
