#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/object_ref.h"

// One road: a smooth curve through its control points, resampled into closely spaced points with
// a heading at each. Enemies replay these lists; they never steer.
class DrawPath : public engine::Behaviour<DrawPath> {
public:
    bool isSea = false;
    float smootPoitMove = 0.0078f;
    engine::Color pathColor{0, 0, 0, 0};
    // Holds the control points when it has at least two children; otherwise the road's own
    // children are the control points.
    engine::Ref<engine::GameObject> tranPosInRoundParent;
    int alarmIndex = 0;
    std::vector<float> lisAngle;
    std::vector<engine::Vector3> lisPointSmoot;
    std::vector<engine::Vector3> lisPointMove;

    const std::vector<engine::Vector3>& pointMoves_Lis() const { return lisPointSmoot; }
    const std::vector<float>& angleZ_Lis() const { return lisAngle; }

    // The object whose children are the control points.
    engine::GameObject* ControlPointHolder() const;
    // Builds the three lists and the alarm index from the control points' world positions.
    void DrawPathNew();

    void RemapRefs(const engine::ObjectMap& map) override { map.Remap(tranPosInRoundParent); }

private:
    void SampleCurve(const std::vector<engine::Vector3>& controlPoints);
    void Resample();
    void FindAlarmIndex();
};
