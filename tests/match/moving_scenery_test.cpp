/*
 * Counts frames to check how pieces of land travel, rock and spin and how a decoration rides a
 * road, then plays map 38 to see that a gun put on moving land stays in its place there. Start
 * builds a small map, activates a copy and runs one frame, after which the road paths exist.
 * Travel tests turn the piece's position into the index of the nearest path point and compare
 * indices frame by frame. The paths are read through a static call of LandRoads, and tests that
 * start several maps switch each one off before the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "bots/screen_targets.h"
#include "gameplay_ui/camera_controller.h"
#include "gameplay_ui/match_input.h"
#include "guns/gun.h"
#include "match/enemy_roads.h"
#include "match/land_roads.h"
#include "match/moving_land.h"
#include "match/road_decoration.h"
#include "match/wave_scheduler.h"
#include "platform/headless/headless_runner.h"
#include "platform/layer_mask.h"
#include "platform/memory_settings_store.h"
#include "platform/physics2d.h"
#include "platform/player_prefs.h"
#include "progress/game_data.h"
#include "scenes/content_dir.h"
#include "scenes/gameplay_scene.h"
#include "scenes/map_template.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// A straight road of length 2 therefore has about 256 points.
constexpr float kSpacing = 0.0078f;  // between path points

// Two control points make a straight road, so on a level one y stays constant and x alone tells
// how far along a piece is.
RoadData Road(const std::string& name, const Vector3& from, const Vector3& to) {
    RoadData road;
    road.name = name;
    road.controlPoints = {from, to};
    return road;
}

// A map holding one piece of moving land (or one decoration) over straight roads, copied and
// started: the networks build their paths in the first frame.
class MovingScenery : public ::testing::Test {
protected:
    // Each test gets an empty store in memory, so no setting carries over from another test or
    // from the machine.
    void SetUp() override { engine::PlayerPrefs::Use(std::make_shared<engine::MemorySettingsStore>()); }

    GameObject* Start(MapData map) {
        map.name = "MapTest";
        // The two roads differ only in y, 1 and -1, which lets the decoration test tell which one
        // was chosen.
        map.roads.push_back(Road("Road1", {-3, 1}, {3, 1}));
        map.roads.push_back(Road("Road2", {-3, -1}, {3, -1}));
        GameObject* copy = run.engine().Instantiate(*BuildMapTemplate(map), {0, 0, 0}, 0);
        // Every jittered copy of the land road is the road itself, so a point's index is its x.
        if (GameObject* land = copy->Find("RoundControllerFireCracker")) land->GetComponent<LandRoads>()->epsilon = 0;
        // Activated only after epsilon is set to 0, because the frame that follows builds the
        // paths with it.
        copy->SetActive(true);
        run.RunFrame();
        return copy;
    }
    MovingLand& Land(GameObject* map) { return *map->Find("Land/Moving")->GetComponent<MovingLand>(); }
    // The path point the piece stands on (every path of the land road is the same).
    static int PointIndex(const GameObject& piece) {
        // Compares with path 0 only and returns the nearest point however far away it is, so the
        // result means something only once the piece is on the road. Tests that watch it from the
        // start check x < 3 first.
        const auto& points = LandRoads::GetPointOnRoad(0);
        std::size_t best = 0;
        for (std::size_t i = 1; i < points.size(); ++i)
            if (Vector3::Distance2D(points[i], piece.position()) < Vector3::Distance2D(points[best], piece.position())) best = i;
        return static_cast<int>(best);
    }

    static MapData Travelling(float speed) {
        MapData map;
        map.landRoads.push_back(Road("Loop", {0, 0}, {2, 0}));
        MovingLandData piece;
        // The piece is authored at (5, 5), away from the road that runs from x = 0 to 2, so x < 3
        // shows that it has jumped onto the path.
        piece.box = {"Moving", {5, 5}, 1, 1, 0};
        piece.isMove = true;
        piece.speedMove = speed;
        piece.speedRotate = 4;
        map.movingLand.push_back(piece);
        return map;
    }
    // With all three arguments at 0 the piece spins, using the velocity fields below; with a rock
    // speed and an upper angle it swings between the two angles instead.
    static MapData Turning(float angleMax, float angleMin, float rockSpeed) {
        MapData map;
        MovingLandData piece;
        piece.box = {"Moving", {0, 0}, 1, 1, 0};
        piece.angleMax = angleMax;
        piece.angleMin = angleMin;
        piece.rockSpeed = rockSpeed;
        piece.speedRotate = 60;  // spin: the rate changes by 1 degree per step at 60 frames a second
        piece.rotateVelocityMin = -2;
        piece.rotateVelocityMax = 2;
        piece.timeWaitVelocityMax = 0.5f;
        map.movingLand.push_back(piece);
        return map;
    }

    engine::HeadlessRunner run;
};

TEST_F(MovingScenery, TravelStridesFollowTheSpeed) {
    struct Case {
        float speed;
        int framesPerPoint;  // frames from one point to the next
        int pointsPerStep;
    };
    // Whole speeds are points per frame and the fraction is dropped, so 3.7 moves 3 points. Below
    // 1 the piece still moves one point but less often: every second frame at 0.5.
    for (const Case c : {Case{0.5f, 2, 1}, Case{1, 1, 1}, Case{3.7f, 1, 3}}) {
        GameObject* map = Start(Travelling(c.speed));
        GameObject& piece = *map->Find("Land/Moving");
        // Stops just short of the wait, when the piece must still be at its authored place.
        run.AdvanceSeconds(MovingLand::kEndWait - 0.05);
        EXPECT_EQ(piece.position(), (Vector3{5, 5, 0})) << "it waits " << MovingLand::kEndWait << " s first";
        ASSERT_TRUE(run.RunUntil([&] { return piece.position().x < 3; }, 30));
        EXPECT_EQ(PointIndex(piece), 0) << "the first pass starts at point 0";
        std::vector<int> indices;
        for (int f = 0; f < 6 * c.framesPerPoint; ++f) {
            run.RunFrame();
            indices.push_back(PointIndex(piece));
        }
        // After six steps the index is 6 times the stride: 6 after 12 frames at speed 0.5, and 18
        // after 6 frames at 3.7.
        EXPECT_EQ(indices[static_cast<std::size_t>(6 * c.framesPerPoint - 1)], 6 * c.pointsPerStep) << "speed " << c.speed;
        map->SetActive(false);
    }
}

TEST_F(MovingScenery, TheLandShuttlesBackToPoint1ThenStartsAgainAtPoint0) {
    // 40 points a step crosses the road in a few frames, so 12 s is enough for both passes and the
    // waits between them.
    GameObject* map = Start(Travelling(40));
    GameObject& piece = *map->Find("Land/Moving");
    const int last = static_cast<int>(LandRoads::GetPointOnRoad(0).size()) - 1;
    std::vector<int> visited;
    for (int f = 0; f < 60 * 12; ++f) {
        run.RunFrame();
        // Leaves out the time at the authored place and records an index only when it changes, so
        // the waits at the ends add no entries.
        if (piece.position().x < 3 && (visited.empty() || visited.back() != PointIndex(piece)))
            visited.push_back(PointIndex(piece));
    }
    // 40 points a step: 0, 40, ... up to the last below the end, then down from the end to above 0.
    ASSERT_GE(visited.size(), 3u);
    EXPECT_EQ(visited.front(), 0);
    const auto turn = std::find(visited.begin(), visited.end(), last);
    ASSERT_NE(turn, visited.end()) << "the backward pass starts at the last point";
    // Counting down from last in steps of 40 ends at the remainder: from 256 it goes 216, 176 and
    // so on to 16. If last divides evenly, the pass ends at 40, since point 0 is left to the next
    // forward pass.
    const int lowestBack = last % 40 == 0 ? 40 : last % 40;
    EXPECT_NE(std::find(turn, visited.end(), lowestBack), visited.end()) << "the backward pass ends above point 0";
    const auto again = std::find(turn, visited.end(), 0);
    ASSERT_NE(again, visited.end());
    // The search for 0 began at the turn, so there is an entry before it, and that entry must be
    // the last stop of the backward pass.
    EXPECT_EQ(*(again - 1), lowestBack) << "and point 0 comes next, on the new forward pass";
}

TEST_F(MovingScenery, TheSameSpeedAgainKeepsGoingAndASpeedBelowTheSlowestStops) {
    GameObject* map = Start(Travelling(2));
    MovingLand& land = Land(map);
    // A little past the first wait, so the piece is already moving when its speed is set again.
    run.AdvanceSeconds(MovingLand::kEndWait + 0.2);
    const int before = PointIndex(*land.gameObject());
    land.SetSpeed(2);
    run.RunFrames(5);
    // Speed 2 is two points a frame, so 5 frames add 10. A restarted piece would be waiting and
    // would add none.
    EXPECT_EQ(PointIndex(*land.gameObject()), before + 2 * 5) << "not restarted: no new 2 s wait";
    land.SetSpeed(0.005f);
    // Taken before another frame runs, so even a single further step would show as a difference.
    const Vector3 stopped = land.gameObject()->position();
    run.AdvanceSeconds(5);
    EXPECT_EQ(land.gameObject()->position(), stopped);
}

TEST_F(MovingScenery, RockingSwingsBetweenItsLimitsTurningBackAtTwiceItsRate) {
    struct Case {
        float angleMin, rate;
        float lowest;  // where it turns back up
    };
    // The lower turn is at angleMin or at twice the rate, whichever is larger: 3 against 1 gives
    // 3, 0 against 1 gives 1, and 0.2 against 0.5 gives 0.5.
    for (const Case c : {Case{3, 0.5f, 3}, Case{0, 0.5f, 1}, Case{0.2f, 0.25f, 0.5f}}) {
        GameObject* map = Start(Turning(10, c.angleMin, c.rate));
        GameObject& piece = *map->Find("Land/Moving");
        float low = 360, high = 0;
        float previous = piece.localRotation();
        for (int f = 0; f < 60 * 10; ++f) {
            run.RunFrame();
            const float a = piece.localRotation();
            EXPECT_LE(std::fabs(a - previous), c.rate + 1e-4f) << "one step of the rate a frame";
            previous = a;
            // The swing starts from 0, which lies below the lower turn, so the first second is
            // left out of the minimum.
            if (f > 60) low = std::min(low, a);
            high = std::max(high, a);
        }
        // The tolerance allows a turn from angleMax to two steps past it: 10 to 11 at a rate of
        // 0.5. The lower end gets the same room downwards.
        EXPECT_NEAR(high, 10 + c.rate, c.rate + 1e-3f) << "turns back just past angleMax";
        EXPECT_NEAR(low, c.lowest - c.rate, c.rate + 1e-3f) << "angleMin " << c.angleMin;
        map->SetActive(false);
    }
}

TEST_F(MovingScenery, SpinningSwingsItsRateBetweenTheBoundsInStepsOfItsAcceleration) {
    GameObject* map = Start(Turning(0, 0, 0));
    GameObject& piece = *map->Find("Land/Moving");
    std::vector<float> rates;
    float previous = piece.localRotation();
    for (int f = 0; f < 120; ++f) {
        run.RunFrame();
        // Rounding to hundredths removes the float error of the subtraction, so the rates can be
        // compared exactly below.
        rates.push_back(std::round((piece.localRotation() - previous) * 100) / 100);
        previous = piece.localRotation();
    }
    // It speeds up by a degree a step past the upper bound (2) to 3, holds there until half a second
    // has gone, then turns down through 0 to -3.
    EXPECT_EQ(std::vector<float>(rates.begin(), rates.begin() + 4), (std::vector<float>{0, 1, 2, 3}))
        << "from rest, a degree faster each step, one past the bound";
    EXPECT_FLOAT_EQ(*std::max_element(rates.begin(), rates.end()), 3);
    EXPECT_FLOAT_EQ(*std::min_element(rates.begin(), rates.end()), -3);
    const auto firstTop = std::find(rates.begin(), rates.end(), 3.0f) - rates.begin();
    // The rate also passes 2 on its way up, so the search starts at the first 3 and finds the 2 on
    // the way down. The index counts from the first frame, so the time checked runs from the start
    // and not from reaching the top.
    const auto leaveTop = std::find(rates.begin() + firstTop, rates.end(), 2.0f) - rates.begin();
    EXPECT_NEAR(static_cast<float>(leaveTop) / 60, 0.5f, 2.5f / 60) << "the rate turns down after timeWaitVelocityMax";
    for (float r : rates) EXPECT_EQ(r, std::round(r)) << "whole degrees a step";
}

TEST_F(MovingScenery, ADecorationRidesItsOwnRoadOnceAndGoes) {
    std::set<int> roads;
    // The random numbers decide which road is taken. Seeding makes the eight runs repeatable, and
    // between them both roads have to come up.
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        run.engine().random().Seed(seed);
        MapData map;
        // y = 5 is on neither road, so any other y means that the decoration has set off.
        map.decorations.push_back({"Bird", {0, 5}, "map/land", 3.7f, 5});
        GameObject* copy = Start(map);
        GameObject& bird = *copy->Find("Decorations/Bird");
        ASSERT_TRUE(run.RunUntil([&] { return bird.position().y != 5; }, 60 * 11)) << "sets off within 10 s";
        const float y = bird.position().y;
        EXPECT_TRUE(y == 1 || y == -1) << "on an authored road (path k x 21), not a jittered copy of road 0: " << y;
        roads.insert(y > 0 ? 0 : 1);
        const Vector3 first = bird.position();
        run.RunFrame();
        // Speed 3.7 drops its fraction as it does for land: 3 * 0.0078 = 0.0234 a frame.
        EXPECT_NEAR(bird.position().x - first.x, 3 * kSpacing, 1e-4f) << "three points a frame";
        ASSERT_TRUE(run.RunUntil([&] { return !bird.activeSelf(); }, 60 * 5)) << "gone after the last point";
        copy->SetActive(false);
    }
    EXPECT_EQ(roads.size(), 2u) << "either road";
}

// Map 38 as shipped: a gun dropped on the travelling piece keeps its place on it for a whole loop.
TEST(MovingLandInPlay, AGunOnMovingLandStaysOnItsPieceForAWholeLoop) {
    engine::PlayerPrefs::Use(std::make_shared<engine::MemorySettingsStore>());
    // Has to be stored before the scene loads, since the scene takes its map number from here.
    engine::PlayerPrefs::SetInt("Map", 38);
    GameData::xGcoin = 2;
    const GameContent content = LoadGameContent(FindContentDir());
    engine::HeadlessRunner run;
    run.engine().scenes().Register("GamePlay", [&](engine::Engine& e) { BuildGamePlayScene(e, content); });
    run.engine().scenes().LoadNow("GamePlay");
    run.RunFrame();
    // The camera's opening move has to end first, so that the screen points taken later match what
    // the pointer will hit.
    ASSERT_TRUE(run.RunUntil([] { return !CameraController::instance->IsOpening(); }, 60 * 10));
    GameObject* piece = WaveScheduler::instance->gameObject()->parent()->Find("Land/MovingLand1");
    ASSERT_NE(piece, nullptr);
    // The loop crosses still land; the gun goes on the piece where the piece is the only land.
    const auto alone = [&] {
        // True only when a single land collider lies within 0.6 of the piece's centre and belongs
        // to the piece, so the drop cannot land on still ground beneath it.
        const auto found = engine::Engine::Get().physics().OverlapCircleAll(piece->position(), 0.6f,
                                                                            engine::LayerMask::GetMask("Land"));
        return found.size() == 1 && found[0]->gameObject()->parent() == piece;
    };
    ASSERT_TRUE(run.RunUntil(alone, 60 * 30));
    const auto slot = ScreenPointOf(*MatchInput::instance->objectOpenBuyGun[0]);
    const auto place = ScreenPointOf(*piece);
    ASSERT_TRUE(slot && place);
    // As a finger does it: the ghost appears under the slot and is dragged onto the piece.
    run.PointerDown(*slot);
    run.PointerMove((*slot + *place) * 0.5f);
    run.PointerMove(*place);
    run.PointerMove(*place);
    run.PointerUp(*place);
    run.RunFrames(6);
    GameObject* gun = MatchInput::instance->objectGunParent->GetChild(0);
    ASSERT_NE(gun, nullptr) << "the gun went on the piece";
    ASSERT_EQ(GameData::objPutGun.get(), piece);
    // Measured in the piece's own coordinates, where its travel and rotation cancel out: a gun
    // that is carried along keeps the same offset.
    const Vector3 offset = piece->InverseTransformPoint(gun->position());
    const int points = static_cast<int>(LandRoads::GetPointOnRoad(0).size());
    // Two points a frame over both passes takes as many frames as the path has points; three end
    // waits on top leave room for the pauses.
    const int loopFrames = points + static_cast<int>(3 * MovingLand::kEndWait * 60);  // two points a frame, both ways
    float travelled = 0;
    Vector3 last = piece->position();
    for (int f = 0; f < loopFrames; ++f) {
        run.RunFrame();
        const Vector3 now = piece->InverseTransformPoint(gun->position());
        ASSERT_LT(Vector3::Distance2D(now, offset), 0.05f) << "frame " << f << ": the gun stays where it was put on the piece";
        travelled += Vector3::Distance2D(piece->position(), last);
        last = piece->position();
    }
    // A piece that stood still would pass the offset check on every frame, so the distance covered
    // shows that it really moved.
    EXPECT_GT(travelled, 9) << "the piece went round the loop and back";
    GameData::xGcoin = 1;
}

}  // namespace
