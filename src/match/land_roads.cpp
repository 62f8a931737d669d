/*
 * Start fills the shared roadPaths through BuildNetwork; the static getters read that list.
 */
#include "match/land_roads.h"

engine::Ref<LandRoads> LandRoads::instance;
RoadNetwork::PathList LandRoads::roadPaths;

void LandRoads::Awake() {
    if (!instance) instance = this;
}

void LandRoads::Start() { BuildNetwork(roadPaths, 0.0f); }
