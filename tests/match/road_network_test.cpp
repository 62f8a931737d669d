/*
 * Checks how a network of hand-placed roads becomes a list of walkable paths, and how those paths
 * are read back by index. A network builds in its Start, so a frame has to run before its paths
 * can be read; BuildAlone skips the network and draws one path directly, which gives a reference
 * to compare with. A road yields a group of 21 paths, the authored one and 20 jittered copies, so
 * copy v of group g sits at index g * 21 + v of a static list. The last test follows arrows along
 * those same paths.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "match/enemy_roads.h"
#include "match/land_roads.h"
#include "match/road_arrows.h"
#include "match/road_path.h"
#include "platform/headless/headless_runner.h"
#include "platform/log.h"

using engine::GameObject;
using engine::HeadlessRunner;
using engine::Vector3;

namespace {

using Points = std::vector<Vector3>;

// Largest distance between neighbouring smooth points, in world units: 1 / 0.0078 is about 128
// points per unit.
constexpr float kSpacing = 0.0078f;
// Far smaller than kSpacing, so a path shifted by a single step still fails the comparison.
constexpr float kTolerance = 1e-4f;

// Creation order is the order of the control points along the road, and ControlPoints reads the
// children back in that order.
void AddPoints(GameObject* parent, const Points& points) {
    for (const Vector3& p : points) engine::Engine::Get().CreateObject("point", parent)->SetPosition(p);
}

// The points become direct children of the road, so the road is its own control point holder. Pass
// a null network for a road that stands alone, or an empty list when the points go elsewhere.
GameObject* AddRoad(GameObject* network, const Points& points, bool isSea = false) {
    GameObject* road = engine::Engine::Get().CreateObject("road", network);
    road->AddComponent<RoadPath>()->isSea = isSea;
    AddPoints(road, points);
    return road;
}

// A network object holding these roads; its Start (next frame) builds the paths.
template <class Network>
Network* MakeNetwork(const std::vector<Points>& roads, float epsilon = RoadNetwork::kDefaultEpsilon) {
    // The component may be added before its roads, because they are gathered in Start. For the
    // same reason a test can still change the network's settings until it runs the next frame.
    GameObject* object = engine::Engine::Get().CreateObject("network");
    auto* network = object->AddComponent<Network>();
    network->epsilon = epsilon;
    for (const Points& points : roads) AddRoad(object, points);
    return network;
}

// The path these control points give on their own, without any network.
RoadPath* BuildAlone(const Points& points) {
    // DrawPathNew is called by hand because no network will do it; the path is complete on return
    // and needs no frame.
    GameObject* road = AddRoad(nullptr, points);
    auto* path = road->GetComponent<RoadPath>();
    path->DrawPathNew();
    return path;
}

// Goes through ControlPointHolder, so it finds the points whether they hang under the road itself
// or under a separate pointHolder.
Points ControlPoints(const GameObject& road) {
    Points points;
    for (const GameObject* p : road.GetComponent<RoadPath>()->ControlPointHolder()->children())
        points.push_back(p->position());
    return points;
}

// The size check is fatal so that the loop cannot index past the shorter list. A fatal failure
// leaves just this helper; the calling test carries on.
void ExpectNear(const Points& actual, const Points& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        ASSERT_LT(Vector3::Distance(actual[i], expected[i]), kTolerance) << "point " << i;
}

// The roads differ in shape and in number of control points (4, 3 and 5), so a mix-up between
// groups shows as a mismatch of points.
const Points kRoadA{{-4, 2}, {-1, 2.5f}, {2, 1}, {5, 1.5f}};
const Points kRoadB{{-4, -2}, {0, -1}, {4, -2}};
const Points kRoadC{{0, 4}, {1, 2}, {0, 0}, {-1, -2}, {0, -4}};

// Collects log lines while it lives. The sink keeps a pointer to this object, so the destructor
// has to remove it and the object must not be copied. Declare it after the runner: it is then
// destroyed first and the sink is gone before the engine shuts down.
class LogCapture {
public:
    LogCapture() {
        engine::Log::SetSink([this](bool, const std::string& line) { lines.push_back(line); });
    }
    ~LogCapture() { engine::Log::SetSink(nullptr); }
    std::vector<std::string> lines;
};

TEST(RoadNetwork, ThreeRoadsGiveSixtyThreePathsWithEachAuthoredRoadFirstInItsGroup) {
    HeadlessRunner run;
    auto* network = MakeNetwork<EnemyRoads>({kRoadA, kRoadB, kRoadC});
    run.RunFrame();

    EXPECT_EQ(EnemyRoads::instance.get(), network);
    EXPECT_FALSE(network->gameObject()->activeSelf()) << "the network hides once built";
    // 3 roads x (1 authored + 20 copies) = 63.
    ASSERT_EQ(EnemyRoads::roadPaths.size(), 63u);
    ASSERT_EQ(network->roadParents.size(), 3u);
    const std::vector<Points> authored{kRoadA, kRoadB, kRoadC};
    for (int g = 0; g < 3; ++g) {
        GameObject* group = network->roadParents[static_cast<std::size_t>(g)].get();
        EXPECT_EQ(group->name(), "Road" + std::to_string(g));
        EXPECT_EQ(group->parent(), network->gameObject());
        EXPECT_EQ(group->childCount(), 21);
        // The groups start at 0, 21 and 42. The flat list and the scene tree must agree on which
        // path comes first, since callers find a group by arithmetic alone.
        EXPECT_EQ(EnemyRoads::roadPaths[static_cast<std::size_t>(g * 21)].get(),
                  group->GetChild(0)->GetComponent<RoadPath>());
        // The authored road must come through without jitter, so it has to equal the same points
        // drawn without a network.
        ExpectNear(EnemyRoads::GetPointOnRoad(g * 21),
                   BuildAlone(authored[static_cast<std::size_t>(g)])->smoothPoints);
    }
}

TEST(RoadNetwork, JitterMovesEveryCopysControlPointsWithinEpsilonInXAndYButNeverInZ) {
    HeadlessRunner run;
    // A z other than 0 shows that the copies carry it over, not merely that they leave it at a
    // default.
    const Points raised{{-3, 0, 0.5f}, {0, 1, 0.5f}, {3, 0, 0.5f}};
    // 0.1 is large enough for EnemyRoads to keep; a value under its floor would be replaced by
    // 0.44 and the bounds below would not hold.
    auto* network = MakeNetwork<EnemyRoads>({raised}, 0.1f);
    run.RunFrame();

    GameObject* group = network->roadParents[0].get();
    int moved = 0;
    // Child 0 is the authored road, so the copies are children 1 to 20.
    for (int v = 1; v <= 20; ++v) {
        const Points copy = ControlPoints(*group->GetChild(v));
        ASSERT_EQ(copy.size(), raised.size());
        for (std::size_t i = 0; i < copy.size(); ++i) {
            EXPECT_LE(std::abs(copy[i].x - raised[i].x), 0.1f);
            EXPECT_LE(std::abs(copy[i].y - raised[i].y), 0.1f);
            EXPECT_EQ(copy[i].z, 0.5f);
            if (!(copy[i] == raised[i])) ++moved;
        }
    }
    // 20 copies x 3 points make 60 candidates; asking for more than 50 leaves room for a few that
    // barely move.
    EXPECT_GT(moved, 50) << "copies are jittered, not stacked on the authored road";
    ExpectNear(ControlPoints(*group->GetChild(0)), raised);
}

// If a copy shared the authored holder, jittering the copy would also move the authored points.
// Hence the checks that the copy's holder is a different object, and a child of the copy.
TEST(RoadNetwork, ACopyWhosePointsSitInAHolderGetsItsOwnJitteredHolder) {
    HeadlessRunner run;
    GameObject* object = engine::Engine::Get().CreateObject("network");
    object->AddComponent<EnemyRoads>();
    // The road gets no points of its own. They go under the holder, which must be assigned before
    // the frame that builds the network.
    GameObject* road = AddRoad(object, {});
    GameObject* holder = engine::Engine::Get().CreateObject("holder", road);
    AddPoints(holder, kRoadB);
    road->GetComponent<RoadPath>()->pointHolder = holder;
    run.RunFrame();

    ExpectNear(ControlPoints(*road), kRoadB);
    const GameObject* copy = EnemyRoads::instance->roadParents[0]->GetChild(1);
    const GameObject* ownHolder = copy->GetComponent<RoadPath>()->pointHolder.get();
    ASSERT_NE(ownHolder, nullptr);
    EXPECT_NE(ownHolder, holder);
    EXPECT_EQ(ownHolder->parent(), copy);
    const Points jittered = ControlPoints(*copy);
    ASSERT_EQ(jittered.size(), kRoadB.size());
    EXPECT_FALSE(jittered[0] == kRoadB[0]);
    EXPECT_FALSE(EnemyRoads::GetPointOnRoad(1).empty());
}

TEST(RoadNetwork, EpsilonIsResetOnlyBelowEachNetworksOwnFloor) {
    struct Case {
        const char* name;
        // Called inside the loop, so the network is created while the runner of its own case is
        // alive.
        std::function<RoadNetwork*(float)> make;
        float stored;
        float expected;
    };
    const auto enemy = [](float e) -> RoadNetwork* { return MakeNetwork<EnemyRoads>({kRoadA}, e); };
    const auto land = [](float e) -> RoadNetwork* { return MakeNetwork<LandRoads>({kRoadA}, e); };
    const Case cases[] = {
        {"enemy roads, tiny", enemy, 0.01f, 0.44f},
        {"enemy roads, usable", enemy, 0.1f, 0.1f},
        {"land roads, tiny", land, 0.01f, 0.01f},
        {"land roads, negative", land, -1.0f, 0.44f},
    };
    for (const Case& c : cases) {
        HeadlessRunner run;
        RoadNetwork* network = c.make(c.stored);
        // Start must overwrite this 3 with 20, because the index arithmetic counts on 21 paths per
        // road.
        network->numberRoadRandom = 3;
        run.RunFrame();
        EXPECT_FLOAT_EQ(network->epsilon, c.expected) << c.name;
        EXPECT_EQ(network->numberRoadRandom, 20) << c.name;
    }
}

TEST(RoadNetwork, AClosedLoopTakesItsEndTangentsFromTheWrapAroundPoints) {
    HeadlessRunner run;
    // Around a square; the tangent at the joint runs from the last-but-one corner to the second.
    const RoadPath* loop = BuildAlone({{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}});
    ExpectNear({loop->smoothPoints.front()}, {loop->smoothPoints.back()});
    // From (0, 2) to (2, 0) the direction is (2, -2), which is -45 degrees at both ends.
    EXPECT_NEAR(loop->angles.front(), -45, 5);
    EXPECT_NEAR(loop->angles.back(), -45, 5);

    // Lifting the last point by 0.01 opens the loop, so the ends use their own neighbours: (0, 0)
    // to (2, 0) heads at 0 degrees, and (0, 2) to (0, 0.01) at -90.
    const RoadPath* open = BuildAlone({{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0.01f}});
    EXPECT_NEAR(open->angles.front(), 0, 5);
    EXPECT_NEAR(open->angles.back(), -90, 5);
}

TEST(RoadNetwork, StraightRoadsKeepOneHeadingAndSpacePointsAtMostTheStep) {
    struct Case {
        Vector3 direction;
        float heading;
    };
    const Case cases[] = {{{1, 0}, 0},    {{1, 1}, 45},   {{-1, 1}, 135},
                          {{0, -1}, -90}, {{-1, 0}, 180}, {{1, -2}, -63.4349f}};
    for (const Case& c : cases) {
        HeadlessRunner run;
        // Scaled to length 3, so one expected point count fits all directions.
        const Vector3 end = c.direction * (3 / c.direction.Magnitude());
        const RoadPath* path = BuildAlone({{0, 0}, end});
        ASSERT_EQ(path->angles.size(), path->smoothPoints.size());
        // Headings are compared as plain numbers, so a road running left must give 180; -180 would
        // fail although it points the same way.
        for (float h : path->angles) ASSERT_NEAR(h, c.heading, 1e-3) << c.heading;
        // 3 / 0.0078 is about 385. By the 20 * n + 1 rule checked in the next test, two control
        // points give 41 samples, which the margin of 45 covers.
        EXPECT_NEAR(path->smoothPoints.size(), 3 / kSpacing, 45) << "about 128 points per unit, plus one per sample";
        ExpectNear({path->smoothPoints.back()}, {end});
    }
}

TEST(RoadNetwork, ResampledPointsOfACurveAreOneStepApartExceptWhereTheyLandOnASample) {
    HeadlessRunner run;
    const RoadPath* path = BuildAlone(kRoadC);
    // Five control points give 20 * 5 + 1 = 101 samples of the curve, taken before it is resampled
    // at even steps.
    EXPECT_EQ(path->movePoints.size(), 20 * kRoadC.size() + 1);
    const auto& points = path->smoothPoints;
    ASSERT_EQ(path->angles.size(), points.size());
    std::size_t fullSteps = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float step = Vector3::Distance(points[i - 1], points[i]);
        ASSERT_LE(step, kSpacing + 1e-6f) << i;
        if (std::abs(step - kSpacing) < 1e-5f) ++fullSteps;
    }
    // n points have n - 1 steps, and at least n - 101 of them must be full, so no more than 100
    // may be short: about one for each sample that the path also passes through.
    EXPECT_GE(fullSteps, points.size() - path->movePoints.size());
    ExpectNear({points.front(), points.back()}, {kRoadC.front(), kRoadC.back()});
}

TEST(RoadNetwork, AlarmIndexIsTheLastPointAtLeast468UnitsFromTheEnd) {
    struct Case {
        const char* name;
        float length;
        bool atStart;
    };
    // At length 4.685 the first point is 4.685 from the end and the second about 4.677, so 0 is
    // the true answer. At length 3 no point is far enough away and 0 is the fallback.
    const Case cases[] = {{"all but the first point within 4.68", 4.685f, true},
                          {"shorter than 4.68", 3, true},
                          {"long road", 10, false},
                          {"longer road", 25, false}};
    for (const Case& c : cases) {
        HeadlessRunner run;
        const RoadPath* path = BuildAlone({{0, 0}, {c.length, 0}});
        const auto& points = path->smoothPoints;
        const Vector3 last = points.back();
        if (c.atStart) {
            EXPECT_EQ(path->alarmIndex, 0) << c.name;
            continue;
        }
        const auto at = static_cast<std::size_t>(path->alarmIndex);
        // Tests both sides of the boundary. On a straight road the distance to the end only
        // shrinks, so a single index can pass both checks.
        EXPECT_GE(Vector3::Distance2D(points[at], last), 4.68f) << c.name;
        EXPECT_LT(Vector3::Distance2D(points[at + 1], last), 4.68f) << c.name;
    }
}

TEST(RoadNetwork, QueriesOutsideThePathListGiveEmptyListsAndAlarmIndexFive) {
    HeadlessRunner run;
    MakeNetwork<EnemyRoads>({kRoadA, kRoadB, kRoadC});
    MakeNetwork<LandRoads>({kRoadB});
    run.RunFrame();
    // 63 is the first index past three groups of 21; for the single land road below it is 21.
    for (int i : {-1, 63, 1000}) {
        EXPECT_TRUE(EnemyRoads::GetPointOnRoad(i).empty()) << i;
        EXPECT_TRUE(EnemyRoads::GetRotateZ(i).empty()) << i;
        EXPECT_EQ(EnemyRoads::GetAlarmIndex(i), 5) << i;
    }
    for (int i : {-1, 21}) {
        EXPECT_TRUE(LandRoads::GetPointOnRoad(i).empty()) << i;
        EXPECT_TRUE(LandRoads::GetRotateZ(i).empty()) << i;
        EXPECT_EQ(LandRoads::GetAlarmIndex(i), 5) << i;
    }
    // 20 is the last copy of the only group, hence the last valid index. Points and headings are
    // parallel lists and must keep equal lengths.
    EXPECT_FALSE(LandRoads::GetPointOnRoad(20).empty());
    EXPECT_EQ(LandRoads::GetPointOnRoad(20).size(), LandRoads::GetRotateZ(20).size());
}

TEST(RoadNetwork, ARoadWithFewerThanTwoControlPointsKeepsItsSlotsButStaysEmpty) {
    HeadlessRunner run;
    LogCapture log;
    // One point, a proper road, no points: if a bad road lost its slots, the good one would no
    // longer start at index 21.
    MakeNetwork<EnemyRoads>({{{1, 1}}, kRoadA, {}});
    run.RunFrame();

    ASSERT_EQ(EnemyRoads::roadPaths.size(), 63u);
    for (int v = 0; v < 21; ++v) {
        EXPECT_TRUE(EnemyRoads::GetPointOnRoad(v).empty());
        EXPECT_TRUE(EnemyRoads::GetPointOnRoad(42 + v).empty());
        EXPECT_FALSE(EnemyRoads::GetPointOnRoad(21 + v).empty());
    }
    // A path that exists but is empty answers 0, unlike the 5 given for an index outside the list.
    EXPECT_EQ(EnemyRoads::GetAlarmIndex(0), 0);
    ASSERT_FALSE(log.lines.empty());
    EXPECT_NE(log.lines[0].find("needs at least 2"), std::string::npos) << log.lines[0];
}

TEST(RoadNetwork, ANetworkWithoutRoadsOnlyLogs) {
    HeadlessRunner run;
    LogCapture log;
    auto* network = MakeNetwork<LandRoads>({});
    run.RunFrame();
    // Compares the whole list, so a second log line would fail as well as a changed text.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Ban can Add Road (Co component class <DrawPath>) lam con cua doi "
                                                   "tuong chua class RoundController"}));
    EXPECT_TRUE(network->roadParents.empty());
    EXPECT_TRUE(network->gameObject()->activeSelf());
    // -10 means that there is no sea road; a network of land roads alone gives the same value.
    EXPECT_EQ(network->roadSeaIndexMin, -10);
}

TEST(RoadNetwork, SeaRoadsSetTheFirstAndLastSeaPathIndexes) {
    struct Case {
        std::vector<bool> sea;
        // First and last path index over the sea roads: with only group 2 at sea they are 2 * 21 =
        // 42 and 42 + 20 = 62.
        int min;
        int max;
    };
    // The last case has a land road between two sea roads: the index range covers it, the
    // road's own flag does not.
    const Case cases[] = {{{false, false, false}, -10, -10},
                          {{false, false, true}, 42, 62},
                          {{true, true, false}, 0, 41},
                          {{true, false, true}, 0, 62}};
    for (const Case& c : cases) {
        HeadlessRunner run;
        // MakeNetwork adds land roads only, so the network starts empty and gets its flagged roads
        // below, before the frame that builds them.
        auto* network = MakeNetwork<EnemyRoads>({});
        const std::vector<Points> roads{kRoadA, kRoadB, kRoadC};
        for (std::size_t g = 0; g < roads.size(); ++g) AddRoad(network->gameObject(), roads[g], c.sea[g]);
        run.RunFrame();
        EXPECT_EQ(network->roadSeaIndexMin, c.min);
        EXPECT_EQ(network->roadSeaIndexMax, c.max);
        for (int g = 0; g < 3; ++g) {
            EXPECT_EQ(network->IsSeaGroup(g), c.sea[static_cast<std::size_t>(g)]) << g;
            // Index g * 21 + 20 is the last copy in the group, which shows that copies take over
            // the sea flag.
            EXPECT_EQ(EnemyRoads::roadPaths[static_cast<std::size_t>(g * 21 + 20)]->isSea,
                      c.sea[static_cast<std::size_t>(g)]);
        }
    }
}

TEST(RoadNetwork, TheNextBuildReplacesThePathListButNotALiveInstance) {
    HeadlessRunner run;
    auto* first = MakeNetwork<EnemyRoads>({kRoadA, kRoadB, kRoadC});
    run.RunFrame();
    MakeNetwork<EnemyRoads>({kRoadB});
    run.RunFrame();
    // The list is static, so the second build leaves 1 x 21 paths and those of the first network
    // are no longer in it.
    EXPECT_EQ(EnemyRoads::roadPaths.size(), 21u);
    // The first network is hidden, not destroyed, so it stays the instance even though the list
    // now comes from the second.
    EXPECT_EQ(EnemyRoads::instance.get(), first);
}

TEST(RoadNetwork, TheLandNetworkIsTheInstanceFromCreation) {
    HeadlessRunner run;
    auto* network = MakeNetwork<LandRoads>({kRoadA});
    // No frame has run: the instance is set when the component is added, while the paths still
    // wait for Start.
    EXPECT_EQ(LandRoads::instance.get(), network);
    EXPECT_TRUE(LandRoads::GetPointOnRoad(0).empty()) << "paths come at start";
}

TEST(RoadArrows, ArrowsRunAlongEachAuthoredRoadOneSecondApartShowingTheirPictureFromPoint201) {
    HeadlessRunner run;
    // Level roads running opposite ways: y tells which road an arrow is on, x how far it has come.
    const Points west{{-5, 1}, {5, 1}};
    const Points east{{5, -1}, {-5, -1}};
    MakeNetwork<EnemyRoads>({west, east});
    GameObject* map = engine::Engine::Get().CreateObject("map");
    GameObject* picture = engine::Engine::Get().CreateObject("picture", map);
    picture->SetActive(false);
    GameObject* arrowObject = engine::Engine::Get().CreateObject("arrow", map);
    arrowObject->AddComponent<RoadArrows>()->obj_RoadArrows = picture;

    // The map already holds the picture and the arrow object, so spawned arrows are the children
    // from index 2 on.
    auto arrows = [&] { return map->childCount() - 2; };
    run.AdvanceSeconds(0.05);
    EXPECT_EQ(arrows(), 0);
    run.AdvanceSeconds(0.1);
    ASSERT_EQ(arrows(), 1);
    GameObject* first = map->GetChild(2);
    EXPECT_TRUE(first->GetComponent<RoadArrows>()->isCreatedNew);
    ASSERT_EQ(first->childCount(), 1);
    EXPECT_FALSE(first->GetChild(0)->activeSelf());

    run.RunFrames(20);  // about 120 points in: hidden still
    const auto& road0 = EnemyRoads::GetPointOnRoad(0);
    EXPECT_EQ(first->position().y, road0[0].y);
    EXPECT_GT(first->position().x, road0[100].x);
    EXPECT_FALSE(first->GetChild(0)->activeSelf());
    // At about 6 points a frame the arrow goes from point 120 to about 240, past 201.
    run.RunFrames(20);
    EXPECT_TRUE(first->GetChild(0)->activeSelf());

    run.AdvanceSeconds(5);
    EXPECT_EQ(arrows(), 6);
    // Child 5 is 2 + 3, the fourth arrow; index 21 is the authored road of group 1.
    GameObject* fourth = map->GetChild(5);
    EXPECT_EQ(fourth->position().y, EnemyRoads::GetPointOnRoad(21)[0].y) << "group 1 takes the next three";
}

}  // namespace
