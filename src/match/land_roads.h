#pragma once

#include <vector>

#include "match/road_network.h"
#include "platform/component.h"
#include "platform/object_ref.h"

// The twin network whose paths carry the moving pieces of land. Unlike the enemy network it is the
// instance from creation on, and it keeps any epsilon that is not negative.
class LandRoads : public engine::Behaviour<LandRoads, RoadNetwork> {
public:
    static engine::Ref<LandRoads> instance;
    static PathList roadPaths;

    void Awake() override;
    void Start() override;

    static const std::vector<engine::Vector3>& GetPointOnRoad(int i) { return PointsOf(roadPaths, i); }
    static const std::vector<float>& GetRotateZ(int i) { return HeadingsOf(roadPaths, i); }
    static int GetAlarmIndex(int i) { return AlarmIndexOf(roadPaths, i); }
};
