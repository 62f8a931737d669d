/*
 * Checks the match camera's opening zoom, picture bounds, pinch, drag and shake in a simulated
 * match on map 2. The fixture hangs a picture of known size on the map template, so the expected
 * limits can be worked out by hand. Gesture tests wait out the opening zoom, set the camera
 * directly, feed finger events through the runner, then read back the camera's size and local
 * position. Map points go through the camera's own screen-to-world conversion, so a point needed
 * for comparison has to be taken before the gesture moves the view.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "gameplay_ui/camera_controller.h"
#include "gameplay_ui/camera_shake.h"
#include "gameplay_ui/map_picture.h"
#include "support/gameplay_fixture.h"

namespace {

using engine::Vector3;

constexpr float kPictureWidth = 1088, kPictureHeight = 608;  // half-extents 5.44 x 3.04
// Half the view's width is size x 854/480, which is 1.779 at size 1 and 4.27 at size 2.4.
constexpr float kAspect = 854.0f / 480.0f;
constexpr float kWidest = 2.4f;  // 3.2025 corrected for the 854 x 480 screen

// A match on map 2 (no tutorial hand) whose map picture is 1088 x 608 pixels.
class MapCameraTest : public GamePlayFixture {
protected:
    engine::GameObject* MapTemplate(engine::Engine& e, int map) override {
        engine::GameObject* root = GamePlayFixture::MapTemplate(e, map);
        auto* picture = root->AddComponent<MapPicture>();
        picture->pixelWidth = kPictureWidth;
        picture->pixelHeight = kPictureHeight;
        return root;
    }

    // The 0.2 s run is shorter than the second for which the opening zoom holds, so the zoom is
    // still to come. Tests that need a settled size call WaitForOpeningZoom next.
    void StartOnMap2() {
        StartMatch(2);
        run().AdvanceSeconds(0.2);
    }
    CameraController& controller() { return *CameraController::instance; }
    engine::Camera& view() { return *controller().cameraView; }
    engine::GameObject& eye() { return *controller().cameraZoom; }
    Vector3 MapPoint(const Vector3& screen) { return view().ScreenToWorldPoint(screen); }
    // Writes size and position straight to the camera without the bounds check, so a test can
    // begin from a spot outside the picture.
    void Place(const Vector3& at, float size) {
        view().orthographicSize = size;
        eye().SetLocalPosition({at.x, at.y, CameraController::kCameraZ});
    }
    // The opening zoom changes the size frame by frame and would disturb one set by Place. The
    // helper returns void because ASSERT_TRUE needs that.
    void WaitForOpeningZoom() { ASSERT_TRUE(run().RunUntil([&] { return !controller().IsOpening(); }, 60 * 20)); }
};

TEST_F(MapCameraTest, OpensAtTheClosestSizeAndEasesOutToTheWidest) {
    StartMatch(2);
    EXPECT_FLOAT_EQ(view().orthographicSize, 1) << "close in at the start";
    EXPECT_NEAR(controller().maxZoomSize, kWidest, 1e-5f) << "the widest size follows the screen's shape";
    run().AdvanceSeconds(0.9);
    EXPECT_FLOAT_EQ(view().orthographicSize, 1) << "it holds for a second of game time";
    std::vector<float> sizes;
    // The predicate doubles as the recorder: each check stores the current size before asking
    // whether the zoom is over, so the last sample is the final size.
    ASSERT_TRUE(run().RunUntil([&] {
        sizes.push_back(view().orthographicSize);
        return !controller().IsOpening();
    }, 60 * 20));
    // Each frame closes 2 % of the gap to the widest size, so the first steps are the largest.
    struct Step {
        std::size_t frame;
        float fractionLeft;  // of the gap at the start, 0.98 to the power of the frames since it began
    };
    // Samples from the hold come first, so steps are counted from the first size above 1. If there
    // is none, begin equals sizes.size() and the ASSERT_LT below stops the test before an index
    // runs out of range.
    const std::size_t begin = static_cast<std::size_t>(std::find_if(sizes.begin(), sizes.end(), [](float s) { return s > 1; }) - sizes.begin());
    // Sample begin already has one step behind it, hence the leading 0.98. At frame 50 the part
    // left is 0.98 x 0.3642 = 0.357 of a gap of 1.4, so the size should be 2.4 - 0.5 = 1.9.
    for (const Step step : {Step{0, 0.98f}, Step{10, 0.98f * 0.8171f}, Step{50, 0.98f * 0.3642f}, Step{100, 0.98f * 0.1326f}}) {
        ASSERT_LT(begin + step.frame, sizes.size());
        EXPECT_NEAR(sizes[begin + step.frame], kWidest - (kWidest - 1) * step.fractionLeft, 2e-3f) << "frame " << step.frame;
    }
    for (std::size_t i = 1; i < sizes.size(); ++i) ASSERT_GE(sizes[i], sizes[i - 1]) << "never narrows";
    // Steps of 2 % never quite close the gap, so ending within 0.02 is enough; 1.4 x 0.98^n drops
    // below that at n = 211.
    EXPECT_GT(view().orthographicSize, kWidest - 0.02f);
    EXPECT_LE(view().orthographicSize, kWidest);
}

struct BoundsCase {
    float size;
    float limitX, limitY;  // how far the view's centre may go from the picture's
};

class CameraBoundsTest : public MapCameraTest, public ::testing::WithParamInterface<BoundsCase> {};

// Each corner start lies far outside the picture, so both axes must be pulled back. Comparing
// absolute values lets one pair of limits serve all four corners. No frame runs after Place, so
// the opening zoom cannot change the size under test.
TEST_P(CameraBoundsTest, KeepsTheViewInsideThePictureAtEveryZoom) {
    const BoundsCase c = GetParam();
    StartOnMap2();
    for (const Vector3 far : {Vector3{50, 50}, Vector3{-50, -50}, Vector3{50, -50}, Vector3{-50, 50}}) {
        Place(far, c.size);
        controller().CheckCameraMoveInBoundary(eye());
        const Vector3 p = eye().localPosition();
        EXPECT_NEAR(std::fabs(p.x), c.limitX, 1e-4f) << "from " << far.x << ", " << far.y;
        EXPECT_NEAR(std::fabs(p.y), c.limitY, 1e-4f);
        // At size 1 the edge lies at 3.56083 + 1.77917 = 5.34, which is 0.1 short of the picture's
        // 5.44.
        EXPECT_LE(std::fabs(p.x) + c.size * kAspect, kPictureWidth / 200 + 1e-4f) << "the view's edge stays on the picture";
        EXPECT_LE(std::fabs(p.y) + c.size, kPictureHeight / 200 + 1e-4f);
    }
    // Only y is compared, because at the widest size x is forced to 0 and would not keep its 0.01.
    Place({0.01f, -0.01f}, c.size);
    controller().CheckCameraMoveInBoundary(eye());
    EXPECT_NEAR(eye().localPosition().y, -0.01f, 1e-6f) << "inside the bounds nothing moves";
}

// Limits: |5.44 - size x 854/480| - 0.1 across and |3.04 - size| - 0.1 up; at the widest the view
// is centred across and may still move up and down.
INSTANTIATE_TEST_SUITE_P(Zooms, CameraBoundsTest,
                         ::testing::Values(BoundsCase{1, 3.56083f, 1.94f}, BoundsCase{1.5f, 2.67125f, 1.44f},
                                           BoundsCase{2, 1.78167f, 0.94f},
                                           BoundsCase{kWidest - 0.02f, 1.10558f, 0.56f},
                                           BoundsCase{kWidest, 0, 0.54f}));

struct PinchCase {
    const char* name;
    Vector3 camera;
    float size;
    Vector3 first0, second0, first1, second1;  // screen pixels before and after the move
};

class CameraPinchTest : public MapCameraTest, public ::testing::WithParamInterface<PinchCase> {};

// Both fingers go down, and later move, with SameFrame between their events, so the camera sees a
// two-finger gesture rather than a drag followed by a pinch.
TEST_P(CameraPinchTest, KeepsTheMapPointBetweenTheFingersUnderThem) {
    const PinchCase c = GetParam();
    StartOnMap2();
    WaitForOpeningZoom();
    Place(c.camera, c.size);
    run().PointerDown(c.first0);
    run().SameFrame();
    run().FingerDown(1, c.second0);
    run().RunFrame();
    // The zoom keeps the map point under the fingers' new midpoint where it was before the zoom.
    const Vector3 midpoint1 = (c.first1 + c.second1) * 0.5f;
    // Taken after the fingers touch but before they move: the new midpoint is read through the old
    // view. Reading it after the zoom would compare the result with itself.
    const Vector3 under = MapPoint(midpoint1);
    run().PointerMove(c.first1);
    run().SameFrame();
    run().FingerMove(1, c.second1);
    run().RunFrame();
    // A change of 100 px in the finger distance is worth one unit of size. From 100 px to 140 px
    // gives 0.4, so size 2 becomes 1.6; closing the fingers makes the value negative and the view
    // wider.
    const float opened = (Vector3::Distance2D(c.first1, c.second1) - Vector3::Distance2D(c.first0, c.second0)) / 100;
    EXPECT_NEAR(view().orthographicSize, c.size - opened, 1e-4f) << "opening the fingers narrows the view";
    EXPECT_NEAR(MapPoint(midpoint1).x, under.x, 2e-3f);
    EXPECT_NEAR(MapPoint(midpoint1).y, under.y, 2e-3f);
    run().PointerUp(c.first1);
    run().SameFrame();
    run().FingerUp(1, c.second1);
    run().RunFrame();
}

// The last case also shifts the midpoint, from (250, 150) to (290, 170). The names become part of
// the test names, so they must hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Pinches, CameraPinchTest,
    ::testing::Values(PinchCase{"InAtTheCentre", {0, 0}, 2, {380, 240}, {480, 240}, {360, 240}, {500, 240}},
                      PinchCase{"InOffCentre", {1, 0.5f}, 2, {500, 300}, {600, 320}, {480, 300}, {620, 320}},
                      PinchCase{"OutOffCentre", {1, 0.5f}, 1.5f, {300, 200}, {420, 260}, {320, 200}, {400, 260}},
                      PinchCase{"InWithFingersMovingOver", {-1, -0.3f}, 2, {200, 150}, {300, 150}, {230, 170}, {350, 170}}),
    [](const auto& info) { return std::string(info.param.name); });

// The spread grows from 100 to 200 px, which asks for a whole unit less than the smallest size.
// The midpoint is left of the screen's centre, so a camera shifted for the refused zoom would show
// up in the position.
TEST_F(MapCameraTest, PinchingInAtTheClosestSizeNeitherZoomsNorMoves) {
    StartOnMap2();
    WaitForOpeningZoom();
    Place({1, 0.5f}, 1);
    run().PointerDown({300, 240});
    run().SameFrame();
    run().FingerDown(1, {400, 240});
    run().RunFrame();
    run().PointerMove({250, 240});
    run().SameFrame();
    run().FingerMove(1, {450, 240});
    run().RunFrame();
    EXPECT_FLOAT_EQ(view().orthographicSize, 1);
    EXPECT_EQ(eye().localPosition(), (Vector3{1, 0.5f, CameraController::kCameraZ}));
}

TEST_F(MapCameraTest, OneFingerDragsTheMapAlongWithIt) {
    StartOnMap2();
    WaitForOpeningZoom();
    Place({0, 0}, 1.5f);
    // The finger goes 100 px left and 40 px down. At size 1.5 a pixel is 3/480 of a unit, so the
    // camera moves 0.625 right and 0.25 up, well inside the bounds for that size.
    const Vector3 from{400, 240}, to{300, 200};
    const Vector3 grabbed = MapPoint(from);
    run().PointerDown(from);
    run().PointerMove({350, 220});
    run().PointerMove(to);
    run().RunFrames(3);
    EXPECT_NEAR(MapPoint(to).x, grabbed.x, 1e-4f);
    EXPECT_NEAR(MapPoint(to).y, grabbed.y, 1e-4f);
    EXPECT_NEAR(eye().localPosition().x, 0.625f, 1e-4f) << "100 px at 1.5 units per 240 px";
}

TEST_F(MapCameraTest, ASecondFingerEndsAPan) {
    StartOnMap2();
    WaitForOpeningZoom();
    Place({0, 0}, 1.5f);
    run().PointerDown({400, 240});
    run().RunFrame();
    EXPECT_TRUE(controller().isClickDown);
    run().FingerDown(1, {500, 240});
    run().RunFrame();
    EXPECT_FALSE(controller().isClickDown);
    run().FingerUp(1, {500, 240});
    run().RunFrame();
    // Read only after the second finger has lifted, so whatever the two-finger phase did to the
    // camera does not count as panning.
    const Vector3 before = eye().localPosition();
    run().PointerMove({300, 240});
    run().RunFrame();
    EXPECT_EQ(eye().localPosition(), before) << "the first finger alone no longer pans";
}

TEST_F(MapCameraTest, ShakesForItsStepsThenRestsAndIgnoresRequestsUntilASecondAfter) {
    StartOnMap2();
    auto& shake = *controller().vibrateCameraScript;
    engine::GameObject& shaken = *shake.transCameraVibrate;
    const Vector3 rest = shaken.localPosition();
    shake.ActionVibrate(10);
    int moved = 0;
    // The first reading comes before any frame has run, so one of the ten may still find the rest
    // position; that is why nine moves are enough.
    for (int frame = 0; frame < 10; ++frame) {
        const Vector3 d = shaken.localPosition() - rest;
        EXPECT_LE(std::fabs(d.x), CameraShake::kReach);
        EXPECT_LE(std::fabs(d.y), CameraShake::kReach);
        EXPECT_EQ(d.z, 0);
        if (d.x != 0 || d.y != 0) ++moved;
        run().RunFrame();
    }
    EXPECT_GE(moved, 9) << "one offset per step";
    run().RunFrames(2);
    EXPECT_EQ(shaken.localPosition(), rest) << "back where it was once the steps are done";
    struct Request {
        float afterSeconds;  // since the end of the shake
        bool shakes;
    };
    for (const Request r : {Request{0.1f, false}, Request{0.9f, false}, Request{1.05f, true}}) {
        // Turns times since the shake into waits since the previous request: 0.1, then 0.9 - 0.1 =
        // 0.8, then 1.05 - 0.9 = 0.15. The third request succeeds after two refusals, so a refused
        // one does not restart the wait.
        run().AdvanceSeconds(r.afterSeconds - (r.afterSeconds > 0.5f ? (r.afterSeconds > 1 ? 0.9f : 0.1f) : 0));
        shake.ActionVibrate(40);
        run().RunFrame();
        EXPECT_EQ(shaken.localPosition() != rest, r.shakes) << r.afterSeconds << " s after the shake";
    }
}

TEST_F(MapCameraTest, AFrozenGameHoldsTheOpeningZoom) {
    StartMatch(2);
    run().engine().SetTimeScale(0);
    // Three seconds is well past the one-second hold, so a hold counted in real time would have
    // ended and the size would have grown.
    run().AdvanceSeconds(3);
    EXPECT_FLOAT_EQ(view().orthographicSize, 1);
}

}  // namespace
