/*
 * Start claims the instance slot if it is free, then builds the shared static path list
 * regardless.
 */
#include "match/round_controller.h"

engine::Ref<RoundController> RoundController::instan;
RoadNetwork::PathList RoundController::drawPathScript_Lis;

namespace {
constexpr float kEpsilonResetBelow = 0.02f;
}  // namespace

void RoundController::Start() {
    if (!instan) instan = this;
    BuildNetwork(drawPathScript_Lis, kEpsilonResetBelow);
}
