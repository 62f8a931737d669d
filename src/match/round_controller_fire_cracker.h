#pragma once

#include <vector>

#include "match/road_network.h"
#include "platform/component.h"
#include "platform/object_ref.h"

// The twin network whose paths carry the moving pieces of land. Unlike the enemy network it is the
// instance from creation on, and it keeps any epsilon that is not negative.
class RoundControllerFireCracker : public engine::Behaviour<RoundControllerFireCracker, RoadNetwork> {
public:
    static engine::Ref<RoundControllerFireCracker> instan;
    static PathList drawPathScript_Lis;

    void Awake() override;
    void Start() override;

    static const std::vector<engine::Vector3>& GetPointOnRoad(int i) { return PointsOf(drawPathScript_Lis, i); }
    static const std::vector<float>& GetRotateZ(int i) { return HeadingsOf(drawPathScript_Lis, i); }
    static int GetAlarmIndex(int i) { return AlarmIndexOf(drawPathScript_Lis, i); }
};
