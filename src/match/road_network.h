#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/object_ref.h"

class RoadPath;

// What the two road networks share: the authored roads under the network object become road
// groups of 21 paths each (the authored road, then 20 jittered copies), built once at start.
// Path index = group x (numberRoadRandom + 1) + variant.
class RoadNetwork : public engine::Component {
public:
    using PathList = std::vector<engine::Ref<RoadPath>>;

    static constexpr int kPathsPerGroupRandom = 20;
    static constexpr float kDefaultEpsilon = 0.44f;
    static constexpr int kNoSeaIndex = -10;
    static constexpr int kAlarmIndexOutOfRange = 5;

    int numberRoadRandom = kPathsPerGroupRandom;
    float epsilon = kDefaultEpsilon;
    std::vector<engine::Ref<engine::GameObject>> roadParents;
    int roadSeaIndexMax = kNoSeaIndex;
    int roadSeaIndexMin = kNoSeaIndex;

    // Whether group g holds a sea road, from the road itself. The index test
    // roadSeaIndexMin < g x 21 + 1 < roadSeaIndexMax agrees with it only while the sea roads are
    // neighbouring groups, which the content loader requires.
    bool IsSeaGroup(int g) const;

    void RemapRefs(const engine::ObjectMap& map) override;

protected:
    RoadNetwork() = default;
    RoadNetwork(const RoadNetwork&) = default;

    // The whole build: groups and copies, then every path into `paths`, then the network hides.
    void BuildNetwork(PathList& paths, float epsilonResetBelow);
    void CreateRandomRoads();

    static const std::vector<engine::Vector3>& PointsOf(const PathList& paths, int i);
    static const std::vector<float>& HeadingsOf(const PathList& paths, int i);
    static int AlarmIndexOf(const PathList& paths, int i);

private:
    void MakeJitteredCopy(engine::GameObject& authored, engine::GameObject& group);
    void Jitter(engine::GameObject& holder) const;
    void BuildPaths(PathList& paths);

    std::vector<bool> seaGroups_;
};
