/*
 * Keeps the first live instance and tallies wave calls, ignoring the countdown.
 */
#include "match/enemy_move_controller.h"

engine::Ref<EnemyMoveController> EnemyMoveController::instan;

void EnemyMoveController::Awake() {
    if (!instan) instan = this;
}

void EnemyMoveController::CallWave(int) { ++callWaveRequests; }
