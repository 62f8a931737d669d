#pragma once

#include "platform/component.h"
#include "platform/object_ref.h"

// The map's wave scheduler. Waves and the enemy pool arrive with the match core; so far it
// only counts the wave calls it is asked for.
class EnemyMoveController : public engine::Behaviour<EnemyMoveController> {
public:
    static engine::Ref<EnemyMoveController> instan;

    void Awake() override;
    // Calls the next wave; with a countdown, starts the first-wave countdown of that many seconds.
    void CallWave(int countTime = 0);

    int callWaveRequests = 0;
};
