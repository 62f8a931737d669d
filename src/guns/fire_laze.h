#pragma once

#include "guns/parent_fire_creacker.h"

// The beam family: a beam object held on the barrel while locked on, with a repeating tick
// that applies the damage or the effect.
class FireLaze : public ParentFireCreacker {
public:
    float heightCartrigde = 1;
    engine::Ref<engine::GameObject> objCartrigde;
    bool isLaze = false;
    engine::Ref<engine::GameObject> cartridge;

    void RemapRefs(const engine::ObjectMap& map) override;
    void Update() override;
    virtual void SetOffObj(engine::GameObject* obj);

    void FireLaze1();
    void RotationObj(engine::GameObject* begin, engine::GameObject* obj);
    void ScaleToTarget(engine::GameObject* origin, engine::GameObject* target);
    void RotationScaleFlowTarget(engine::GameObject* origin, engine::GameObject* target);
    void SetOnChileObj(engine::GameObject* obj);

protected:
    FireLaze() = default;
    FireLaze(const FireLaze&) = default;

    // Takes the template's beam for this lock.
    engine::GameObject* TakeBeam();
    // The repeating tick goes on while the lock holds and both gun and target are in play.
    bool LockHolds() const;

private:
    void SwitchOff();
};
