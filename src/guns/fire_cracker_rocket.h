#pragma once

#include <vector>

#include "guns/fire_straight.h"
#include "guns/update_infor_interface.h"

class CartrigdeRocket;

// The rocket gun: a homing rocket per shot, from a pool of rockets that live under the gun.
class FireCrackerRocket : public engine::Behaviour<FireCrackerRocket, FireStraight>, public UpdateInforInterface {
public:
    static constexpr int indexFC = 4;
    std::vector<engine::Ref<engine::GameObject>> cartrigdeObject;
    float speedMoveCartrigde = 1.2468f;
    engine::Ref<engine::GameObject> cartridge;

    void RemapRefs(const engine::ObjectMap& map) override;
    void InforUpdate() override;
    void Start() override;
    void Fire() override;
    void OnMouseDown() override;

private:
    engine::GameObject* NextRocket() const;
};
