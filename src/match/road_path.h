#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/object_ref.h"

// One road: a smooth curve through its control points, resampled into closely spaced points with
// a heading at each. Enemies replay these lists; they never steer.
class RoadPath : public engine::Behaviour<RoadPath> {
public:
    bool isSea = false;
    float smoothPointMove = 0.0078f;
    engine::Color pathColor{0, 0, 0, 0};
    // Holds the control points when it has at least two children; otherwise the road's own
    // children are the control points.
    engine::Ref<engine::GameObject> pointHolder;
    int alarmIndex = 0;
    std::vector<float> angles;
    std::vector<engine::Vector3> smoothPoints;
    std::vector<engine::Vector3> movePoints;

    const std::vector<engine::Vector3>& pointMoves() const { return smoothPoints; }
    const std::vector<float>& anglesZ() const { return angles; }

    // The object whose children are the control points.
    engine::GameObject* ControlPointHolder() const;
    // Builds the three lists and the alarm index from the control points' world positions.
    void DrawPathNew();

    void RemapRefs(const engine::ObjectMap& map) override { map.Remap(pointHolder); }

private:
    void SampleCurve(const std::vector<engine::Vector3>& controlPoints);
    void Resample();
    void FindAlarmIndex();
};
