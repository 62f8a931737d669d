/*
 * Checks how a camera converts between screen pixels and world points, and how live cameras are
 * found and ordered. The expected numbers rest on one scale for both axes: the pixel height of the
 * camera's rectangle divided by twice its orthographic size. The centre of that rectangle shows
 * the camera's own position. On the 854 x 480 screen a full-height view of size 5 therefore has
 * 480 / 10 = 48 pixels per unit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/camera.h"
#include "platform/headless/headless_runner.h"
#include "platform/rect.h"
#include "screen_size.h"

using engine::Camera;
using engine::GameObject;
using engine::HeadlessRunner;
using engine::Rect;
using engine::Vector3;

namespace {

// Used for world units, pixels and ratios alike.
constexpr float kNear = 1e-3f;

class CameraTest : public ::testing::Test {
protected:
    // The defaults give a view of the whole screen at 48 pixels per unit, which the tests below
    // count on.
    Camera* AddCamera(const std::string& name, Vector3 at, Rect rect = {0, 0, 1, 1}, float size = 5, int depth = 0) {
        GameObject* o = run.engine().CreateObject(name);
        o->SetPosition(at);
        auto* c = o->AddComponent<Camera>();
        c->rect = rect;
        c->orthographicSize = size;
        c->depth = depth;
        return c;
    }
    static std::vector<std::string> NamesOf(const std::vector<Camera*>& cameras) {
        std::vector<std::string> out;
        for (auto* c : cameras) out.push_back(c->gameObject()->name());
        return out;
    }

    // Declared before the runner, so the screen size is set before the engine starts and stays
    // until it is gone. The tests assume 854 x 480 here.
    ScopedScreenSize screen;
    HeadlessRunner run;
};

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, kNear);
    EXPECT_NEAR(actual.y, expected.y, kNear);
    EXPECT_NEAR(actual.z, expected.z, kNear);
}

void ExpectNear(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, kNear);
    EXPECT_NEAR(actual.y, expected.y, kNear);
    EXPECT_NEAR(actual.width, expected.width, kNear);
    EXPECT_NEAR(actual.height, expected.height, kNear);
}

struct ViewCase {
    const char* what;
    int screenWidth, screenHeight;
    Vector3 eye;
    // Half the height of the visible area in world units.
    float size;
    Rect rect;
    // The rectangle in pixels, its fractions multiplied by the screen size: the top strip starts
    // at 0.8 * 480 = 384 and is 0.2 * 480 = 96 high.
    Rect pixels;
    float aspect;
    Vector3 pixel;  // a screen point and the world point under it, worked out by hand
    Vector3 world;
};

TEST_F(CameraTest, ViewsMapTheirScreenRectangleOntoTheirWorldArea) {
    // For the quarter view the scale is 360 / (2 * 2) = 90 pixels per unit and the centre is (320,
    // 180). Pixel (410, 90) lies 90 to the right and 90 below, so the world point is (-3 + 1, 4 -
    // 1) = (-2, 3).
    const ViewCase cases[] = {
        {"whole screen, centre", 854, 480, {0, 0, -10}, 5, {0, 0, 1, 1}, {0, 0, 854, 480}, 854.0f / 480, {427, 240},
         {0, 0}},
        {"whole screen, corner", 854, 480, {0, 0, -10}, 5, {0, 0, 1, 1}, {0, 0, 854, 480}, 854.0f / 480, {0, 0},
         {-427.0f / 48, -5}},
        {"whole screen, 48 px a unit", 854, 480, {0, 0, -10}, 5, {0, 0, 1, 1}, {0, 0, 854, 480}, 854.0f / 480,
         {475, 288}, {1, 1}},
        {"right third, its centre", 854, 480, {100, 20, -10}, 5, {2.0f / 3, 0, 1.0f / 3, 1},
         {854.0f * 2 / 3, 0, 854.0f / 3, 480}, 854.0f / 3 / 480, {854.0f * 5 / 6, 240}, {100, 20}},
        {"right third, bottom-right corner", 854, 480, {100, 20, -10}, 5, {2.0f / 3, 0, 1.0f / 3, 1},
         {854.0f * 2 / 3, 0, 854.0f / 3, 480}, 854.0f / 3 / 480, {854, 0}, {100 + 854.0f / 6 / 48, 15}},
        {"bottom-left quarter of a larger screen", 1280, 720, {-3, 4, -10}, 2, {0, 0, 0.5f, 0.5f}, {0, 0, 640, 360},
         640.0f / 360, {410, 90}, {-2, 3}},
        {"top strip", 854, 480, {0, 0, -10}, 1, {0, 0.8f, 1, 0.2f}, {0, 384, 854, 96}, 854.0f / 96, {475, 480}, {1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Hides the fixture's screen size for this one case.
        ScopedScreenSize size(c.screenWidth, c.screenHeight);
        Camera* camera = AddCamera("camera", c.eye, c.rect, c.size);
        ExpectNear(camera->pixelRect(), c.pixels);
        EXPECT_NEAR(camera->aspect(), c.aspect, kNear);
        // The 7 must not matter: the world point is expected at z 0 whatever depth the pixel
        // carries.
        ExpectNear(camera->ScreenToWorldPoint({c.pixel.x, c.pixel.y, 7}), c.world);
        // Going the other way, z becomes the distance in front of the camera: 3 - (-10) = 13.
        ExpectNear(camera->WorldToScreenPoint({c.world.x, c.world.y, 3}), {c.pixel.x, c.pixel.y, 13});
        // An arbitrary point, to show that the two conversions undo each other away from the
        // hand-worked places too.
        const Vector3 elsewhere{c.eye.x + 0.37f, c.eye.y - 1.21f, 0};
        ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(elsewhere)), elsewhere);
        camera->gameObject()->SetActive(false);
    }
}

TEST_F(CameraTest, SeveralCamerasKeepTheirOwnViews) {
    Camera* map = AddCamera("map", {0, 0, -10});
    Camera* side = AddCamera("side", {100, 0, -10}, {2.0f / 3, 0, 1.0f / 3, 1});
    const Vector3 pixel{800, 300};
    // The pixel lies inside both rectangles, so the answer must depend on the camera asked. For
    // the map it is 800 - 427 = 373 pixels right of the centre.
    ExpectNear(map->ScreenToWorldPoint(pixel), {373.0f / 48, 60.0f / 48, 0});
    // The centre of the right third is at 854 * 5 / 6, about 711.7, so the same pixel is only some
    // 88.3 to the right of it, or 1.84 units.
    ExpectNear(side->ScreenToWorldPoint(pixel), {100 + (800 - 854.0f * 5 / 6) / 48, 60.0f / 48, 0});
    ExpectNear(side->WorldToScreenPoint({100, 0, 0}), {854.0f * 5 / 6, 240, 10});
}

TEST_F(CameraTest, ViewFollowsTheObjectAndTheSizeButNotTurnOrScale) {
    GameObject* rig = run.engine().CreateObject("rig");
    rig->SetPosition({10, 0, 0});
    Camera* camera = AddCamera("camera", {0, 0, -10});
    // With false the camera keeps its local position, so it moves along with the rig to x = 10.
    camera->gameObject()->SetParent(rig, false);
    ExpectNear(camera->ScreenToWorldPoint({427, 240}), {10, 0, 0});

    rig->SetRotation(90);
    rig->SetLocalScale({3, 3, 1});
    // 475 - 427 = 48 pixels, one unit along x. If the turn counted, the step would point along y;
    // if the scale counted, it would not be one unit long.
    ExpectNear(camera->ScreenToWorldPoint({475, 240}), {11, 0, 0});

    camera->orthographicSize = 10;  // zoomed out twice: 24 px a unit
    // The same 48 pixels now span two units.
    ExpectNear(camera->ScreenToWorldPoint({475, 240}), {12, 0, 0});
}

TEST_F(CameraTest, ContainsPointsOfItsRectangleWithOpenRightAndTopEdges) {
    Camera* side = AddCamera("side", {}, {0.5f, 0.5f, 0.5f, 0.5f});
    Camera* rest = AddCamera("rest", {}, {0, 0.5f, 0.5f, 0.5f});
    struct Probe {
        Vector3 pixel;
        bool side, rest;
    };
    // Pixel 427 is the shared edge and belongs to the right view alone, so neighbouring cameras do
    // not both claim a point. The left and bottom edges, such as y = 240, are inside; x = 854 and
    // y = 480 are outside.
    const Probe probes[] = {
        {{600, 300}, true, false},   {{426.9f, 300}, false, true}, {{427, 240}, true, false},
        {{853.9f, 479.9f}, true, false}, {{854, 300}, false, false}, {{600, 480}, false, false},
        {{600, 239.9f}, false, false}, {{0, 240}, false, true},
    };
    for (const auto& p : probes) {
        SCOPED_TRACE(::testing::Message() << p.pixel.x << ", " << p.pixel.y);
        EXPECT_EQ(side->ContainsScreenPoint(p.pixel), p.side);
        EXPECT_EQ(rest->ContainsScreenPoint(p.pixel), p.rest);
    }
}

TEST_F(CameraTest, ViewOfNoSizeShowsEverythingAtItsCentre) {
    // A rectangle of height 0 leaves no scale to divide by. Any pixel must then give the camera's
    // position, and any world point the rectangle's centre, (427, 0).
    Camera* flat = AddCamera("flat", {2, 3, -10}, {0, 0, 1, 0});
    ExpectNear(flat->ScreenToWorldPoint({100, 100}), {2, 3, 0});
    ExpectNear(flat->WorldToScreenPoint({50, 50, 0}), {427, 0, 10});
    EXPECT_EQ(flat->aspect(), 0);
    EXPECT_FALSE(flat->ContainsScreenPoint({427, 0}));
}

TEST_F(CameraTest, MainIsTheFirstLiveTaggedCameraInCreationOrder) {
    EXPECT_EQ(Camera::main(), nullptr);
    AddCamera("untagged", {});
    Camera* first = AddCamera("first", {});
    first->gameObject()->tag = "MainCamera";
    first->gameObject()->SetActive(false);
    Camera* second = AddCamera("second", {});
    second->gameObject()->tag = "MainCamera";
    EXPECT_EQ(Camera::main(), second) << "an inactive camera is not main";

    first->gameObject()->SetActive(true);
    EXPECT_EQ(Camera::main(), first) << "first awake later, but created first";

    first->enabled = false;
    EXPECT_EQ(Camera::main(), second);
    // The first camera is still disabled, so the second was the last candidate.
    run.engine().Destroy(second->gameObject());
    EXPECT_EQ(Camera::main(), nullptr) << "being destroyed already counts";
    run.RunFrame();
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, AllListsLiveCamerasByDepthThenCreationOrder) {
    AddCamera("buttons", {}, {0, 0, 1, 1}, 5, 2);
    AddCamera("map", {}, {0, 0, 1, 1}, 5, 0);
    Camera* hidden = AddCamera("hidden", {}, {0, 0, 1, 1}, 5, 1);
    hidden->gameObject()->SetActive(false);
    Camera* off = AddCamera("off", {}, {0, 0, 1, 1}, 5, 1);
    off->enabled = false;
    AddCamera("bar", {}, {0, 0, 1, 1}, 5, 2);
    Camera* menu = AddCamera("menu", {}, {0, 0, 1, 1}, 5, -1);
    // Depths are -1, 0, 2 and 2. The tie goes to the buttons, created before the bar, and the two
    // switched-off cameras at depth 1 are left out.
    EXPECT_EQ(NamesOf(Camera::all()), (std::vector<std::string>{"menu", "map", "buttons", "bar"}));

    GameObject* copy = run.engine().Instantiate(*menu->gameObject());
    copy->SetName("menu copy");
    EXPECT_EQ(copy->GetComponent<Camera>()->depth, -1);
    // The copy has the same depth as the menu but was created later, so it comes right after it
    // and still ahead of the map.
    EXPECT_EQ(NamesOf(Camera::all()), (std::vector<std::string>{"menu", "menu copy", "map", "buttons", "bar"}));
}

}  // namespace
