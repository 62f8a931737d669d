#pragma once

#include "platform/component.h"

// The common base of the field guns. So far only what enemies read of the gun that hurts them.
class ParentFireCreacker : public engine::Component {
public:
    int levelIndex = 0;
    bool isHellFiring = false;

protected:
    ParentFireCreacker() = default;
    ParentFireCreacker(const ParentFireCreacker&) = default;
};

// The burn gun: its flame child is named "Phun Lua1".
class FireCrackerBurnFire : public engine::Behaviour<FireCrackerBurnFire, ParentFireCreacker> {};

// The slow gun: its beam child is named "Dan Slow"; damageSlow is the speed it takes away.
class FireCrackerSlow : public engine::Behaviour<FireCrackerSlow, ParentFireCreacker> {
public:
    float damageSlow = 0.86f;
};
