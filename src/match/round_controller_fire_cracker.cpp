/*
 * Awake claims the instance slot, so it is set before Start builds this network's own path list.
 */
#include "match/round_controller_fire_cracker.h"

engine::Ref<RoundControllerFireCracker> RoundControllerFireCracker::instan;
RoadNetwork::PathList RoundControllerFireCracker::drawPathScript_Lis;

void RoundControllerFireCracker::Awake() {
    if (!instan) instan = this;
}

void RoundControllerFireCracker::Start() { BuildNetwork(drawPathScript_Lis, 0.0f); }
