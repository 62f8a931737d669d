#pragma once

#include <vector>

#include "guns/burst_gun.h"
#include "guns/follows_permanent_levels.h"

class Rocket;

// The rocket gun: a homing rocket per shot, from a pool of rockets that live under the gun.
class RocketGun : public engine::Behaviour<RocketGun, BurstGun>, public FollowsPermanentLevels {
public:
    static constexpr int indexGun = 4;
    std::vector<engine::Ref<engine::GameObject>> rocketObjects;
    float speedMoveRocket = 1.2468f;
    engine::Ref<engine::GameObject> currentBeam;

    void RemapRefs(const engine::ObjectMap& map) override;
    void RefreshTables() override;
    void Start() override;
    void Fire() override;
    void OnMouseDown() override;

private:
    engine::GameObject* NextRocket() const;
};
