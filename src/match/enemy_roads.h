#pragma once

#include <vector>

#include "match/road_network.h"
#include "platform/component.h"
#include "platform/object_ref.h"

// The enemy road network of a map. Builds its 21 paths per authored road when its object starts.
class EnemyRoads : public engine::Behaviour<EnemyRoads, RoadNetwork> {
public:
    static engine::Ref<EnemyRoads> instance;
    // Every path of the last network built; survives scene changes until the next build.
    static PathList roadPaths;

    void Start() override;

    // Empty lists, or alarm index 5, when i is not an index of the path list.
    static const std::vector<engine::Vector3>& GetPointOnRoad(int i) { return PointsOf(roadPaths, i); }
    static const std::vector<float>& GetRotateZ(int i) { return HeadingsOf(roadPaths, i); }
    static int GetAlarmIndex(int i) { return AlarmIndexOf(roadPaths, i); }
};
