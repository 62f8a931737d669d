#pragma once

#include "guns/gun.h"

// The beam family: a beam object held on the barrel while locked on, with a repeating tick
// that applies the damage or the effect.
class BeamGun : public Gun {
public:
    float beamHeight = 1;
    engine::Ref<engine::GameObject> beamTemplate;
    bool isLaser = false;
    engine::Ref<engine::GameObject> currentBeam;

    void RemapRefs(const engine::ObjectMap& map) override;
    void Update() override;
    virtual void SetOffObj(engine::GameObject* obj);

    void FireLaser1();
    void RotationObj(engine::GameObject* begin, engine::GameObject* obj);
    void ScaleToTarget(engine::GameObject* origin, engine::GameObject* target);
    void RotationScaleFlowTarget(engine::GameObject* origin, engine::GameObject* target);
    void SetOnChildObj(engine::GameObject* obj);

protected:
    BeamGun() = default;
    BeamGun(const BeamGun&) = default;

    // Takes the template's beam for this lock.
    engine::GameObject* TakeBeam();
    // The repeating tick goes on while the lock holds and both gun and target are in play.
    bool LockHolds() const;

private:
    void SwitchOff();
};
