#pragma once

#include <array>
#include <vector>

#include "guns/beam_gun.h"
#include "guns/follows_permanent_levels.h"

// The lightning gun: every 0.05 s a bolt to the target and forks from the target to enemies
// near it.
class LightningGun : public engine::Behaviour<LightningGun, BeamGun>, public FollowsPermanentLevels {
public:
    static constexpr int indexGun = 6;
    static constexpr int kBolts = 10;
    // Forks never reach further than this from the target.
    static constexpr float kForkReach = 2.4f;

    PerLevel<int> boltsEachLevel{};
    PerLevel<float> boltForkRadius{};
    std::array<engine::Ref<engine::GameObject>, kBolts> rayLight;
    std::vector<engine::Ref<engine::Collider2D>> listEnemy;
    engine::LayerMask layerEnemy;

    void RemapRefs(const engine::ObjectMap& map) override;
    void RefreshTables() override;
    void Start() override;
    void Fire() override;
    void OnMouseDown() override;

    void FireRepeat();
    void CallLightLoop();
    void StopLightLoop();

private:
    void TakeBolts();
    void MainBolt();
    void SearchForks();
    void RunForks();
    bool ForkFails(const engine::GameObject* candidate) const;
    void StopBolts();
    void ClearForks();
    void PutBack(int slot);
    bool boltsTaken_ = false;
};
