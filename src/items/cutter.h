#pragma once

#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/routine.h"

class CutterPedestal;

// The item-8 pedestal's cutter: from the oldest enemy it reached, it visits every moving enemy on
// the field in turn, cutting each, then flies home.
class Cutter : public engine::Behaviour<Cutter> {
public:
    static constexpr float kReached = 0.1f;

    engine::Ref<CutterPedestal> item8PedestalScript;
    float damage = 0;
    float speedMove = 0.15f;  // world units per frame
    engine::Ref<engine::GameObject> objParentEnemy;

    void RemapRefs(const engine::ObjectMap& map) override;
    void Start() override;
    void ActionGun();
    void CheckForGun();
    void GunFinish();

private:
    engine::Routine MoveCutEnemy();
    engine::Routine MoveToTarget(engine::Ref<engine::GameObject> target);
};
