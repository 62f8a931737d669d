/*
 * Claims the singleton slot if free, then builds the network into the shared static list.
 */
#include "match/enemy_roads.h"

engine::Ref<EnemyRoads> EnemyRoads::instance;
RoadNetwork::PathList EnemyRoads::roadPaths;

namespace {
constexpr float kEpsilonResetBelow = 0.02f;
}  // namespace

void EnemyRoads::Start() {
    if (!instance) instance = this;
    BuildNetwork(roadPaths, kEpsilonResetBelow);
}
