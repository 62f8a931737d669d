#pragma once

#include <vector>

#include "match/road_network.h"
#include "platform/component.h"
#include "platform/object_ref.h"

// The enemy road network of a map. Builds its 21 paths per authored road when its object starts.
class RoundController : public engine::Behaviour<RoundController, RoadNetwork> {
public:
    static engine::Ref<RoundController> instan;
    // Every path of the last network built; survives scene changes until the next build.
    static PathList drawPathScript_Lis;

    void Start() override;

    // Empty lists, or alarm index 5, when i is not an index of the path list.
    static const std::vector<engine::Vector3>& GetPointOnRoad(int i) { return PointsOf(drawPathScript_Lis, i); }
    static const std::vector<float>& GetRotateZ(int i) { return HeadingsOf(drawPathScript_Lis, i); }
    static int GetAlarmIndex(int i) { return AlarmIndexOf(drawPathScript_Lis, i); }
};
