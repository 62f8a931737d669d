/*
 * Tests ray and sphere queries against RayCollider objects, and the delivery of pointer taps built
 * on them, in an engine driven frame by frame without a window. The fixture's helpers place
 * cameras and shapes, and Px turns a world position into the pixel that shows it. Query tests call
 * the ray world directly and compare object names. Tap tests queue pointer input, run frames and
 * then read the shared log that TapLog components append to, so both who heard a tap and in what
 * order can be checked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/box_collider2d.h"
#include "platform/camera.h"
#include "platform/circle_collider2d.h"
#include "platform/headless/headless_runner.h"
#include "platform/layer_mask.h"
#include "platform/physics2d.h"
#include "platform/ray_collider.h"
#include "platform/ray_world.h"
#include "screen_size.h"

using engine::Camera;
using engine::GameObject;
using engine::HeadlessRunner;
using engine::LayerMask;
using engine::RayCollider;
using engine::Rect;
using engine::Vector3;

namespace {

using Names = std::vector<std::string>;

// Writes its label for each tap; optionally also for each Update, to show where taps fall in the frame.
class TapLog : public engine::Behaviour<TapLog> {
public:
    // Updates are off by default, so a log compared after several frames holds taps alone.
    TapLog(Names* log, std::string label, bool updates = false)
        : log_(log), label_(std::move(label)), updates_(updates) {}

    void OnMouseDown() override { log_->push_back(label_); }
    void Update() override {
        if (updates_) log_->push_back("update:" + label_);
    }

private:
    // Not owned; it points at the fixture's log, which several components may share.
    Names* log_;
    std::string label_;
    bool updates_;
};

// The pixel over world (x, y) for the default view: a camera at (0, 0) of size 5 on the 854 x 480
// screen shows 48 pixels a unit around the screen centre.
Vector3 Px(float x, float y) { return {427 + 48 * x, 240 + 48 * y}; }

class RayWorldTest : public ::testing::Test {
protected:
    // The rectangle is in fractions of the screen, so {2/3, 0, 1/3, 1} is the right third at full
    // height. The default camera sits at z = -10 and looks towards larger z, so a smaller z is
    // nearer to it.
    Camera* AddCamera(const std::string& name, Vector3 at = {0, 0, -10}, int depth = 0, Rect rect = {0, 0, 1, 1}) {
        GameObject* o = run.engine().CreateObject(name);
        o->SetPosition(at);
        auto* c = o->AddComponent<Camera>();
        c->depth = depth;
        c->rect = rect;
        return c;
    }
    // With the default depth of 0 the box is a flat plate, and a ray enters it exactly at the
    // object's own z.
    GameObject* Box(const std::string& name, Vector3 at, Vector3 size = {1, 1, 0}, int layer = 0) {
        GameObject* o = run.engine().CreateObject(name);
        o->SetPosition(at);
        o->layer = layer;
        o->AddComponent<RayCollider>()->size = size;
        return o;
    }
    GameObject* Sphere(const std::string& name, Vector3 at, float radius) {
        GameObject* o = run.engine().CreateObject(name);
        o->SetPosition(at);
        auto* c = o->AddComponent<RayCollider>();
        c->isSphere = true;
        c->radius = radius;
        return o;
    }
    // An empty label falls back to the object's name. The component is returned so that a test can
    // switch it off.
    TapLog* Listen(GameObject* o, std::string label = "") {
        return o->AddComponent<TapLog>(&log, label.empty() ? o->name() : label);
    }
    // The name of what the camera's ray through the pixel hits first; empty for nothing.
    std::string HitName(const Camera& camera, Vector3 pixel, LayerMask mask = LayerMask::Everything()) {
        const auto hit = run.engine().rays().Raycast(camera, pixel, mask);
        return hit ? hit->object->name() : "";
    }
    Names Overlap(Vector3 centre, float radius, LayerMask mask = LayerMask::Everything()) {
        Names out;
        for (auto* c : run.engine().rays().OverlapSphere(centre, radius, mask)) out.push_back(c->gameObject()->name());
        return out;
    }

    // Declared before the runner, so the 854 x 480 size that Px counts on is set before the runner
    // is built and lasts until it is gone.
    ScopedScreenSize screen;
    HeadlessRunner run;
    Names log;
};

TEST_F(RayWorldTest, NearestEntryAlongTheRayWins) {
    Camera* camera = AddCamera("camera");
    Box("far", {0, 0, 3});
    Box("near", {0, 0, -1});
    Box("deep", {0, 0, 1}, {1, 1, 6});      // entered at z = -2
    Box("behind", {0, 0, -20});             // behind the camera
    Box("around", {0, 0, -10}, {1, 1, 4});  // holds the ray's start

    // The box "deep" has its centre at z = 1, behind "near" at z = -1, but its depth of 6 brings
    // its front to 1 - 3 = -2. The entry point decides, not the centre, and the distance is -2 -
    // (-10) = 8. "around" spans z = -12 to -8, and a box that already holds the ray's start is not
    // reported.
    const auto hit = run.engine().rays().Raycast(*camera, Px(0.2f, -0.3f));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), "deep");
    EXPECT_EQ(hit->collider, hit->object->GetComponent<RayCollider>());
    EXPECT_NEAR(hit->point.x, 0.2f, 1e-4f);
    EXPECT_NEAR(hit->point.y, -0.3f, 1e-4f);
    EXPECT_FLOAT_EQ(hit->point.z, -2);
    EXPECT_FLOAT_EQ(hit->distance, 8);
    EXPECT_EQ(HitName(*camera, Px(0.6f, 0)), "") << "just beside every box";

    const auto free = engine::Raycast(*camera, Px(0, 0));
    ASSERT_TRUE(free);
    EXPECT_EQ(free->object->name(), "deep") << "the free helper asks the current engine";
}

TEST_F(RayWorldTest, EqualEntriesGoToTheOlderCollider) {
    Camera* camera = AddCamera("camera");
    Box("older", {0, 0, 0});
    Box("newer", {0, 0, 0});
    EXPECT_EQ(HitName(*camera, Px(0, 0)), "older");

    // This object is created before "awake" but activated after it, which separates age from
    // activation order. Had waking moved a collider to the end of the order, "awake" would win the
    // tie.
    GameObject* asleep = Box("asleep", {3, 0, 0});
    asleep->SetActive(false);
    Box("awake", {3, 0, 0});
    asleep->SetActive(true);
    EXPECT_EQ(HitName(*camera, Px(3, 0)), "asleep") << "creation order, not the order they woke in";
}

TEST_F(RayWorldTest, QueryMaskAndCullingMaskBothFilter) {
    const int ui = LayerMask::NameToLayer("UI");
    const int guns = LayerMask::NameToLayer("FireCreacker");
    struct Case {
        const char* what;
        int layer;
        LayerMask mask;
        LayerMask culling;
        bool hit;
    };
    const Case cases[] = {
        {"everything", ui, LayerMask::Everything(), LayerMask::Everything(), true},
        {"on the mask", ui, LayerMask::GetMask("UI"), LayerMask::Everything(), true},
        {"off the mask", guns, LayerMask::GetMask("UI"), LayerMask::Everything(), false},
        {"culled by the camera", guns, LayerMask::Everything(), LayerMask::GetMask("UI"), false},
        {"on both", guns, LayerMask::GetMask("UI", "FireCreacker"), LayerMask::GetMask("FireCreacker"), true},
        {"nothing", ui, LayerMask{}, LayerMask::Everything(), false},
    };
    Camera* camera = AddCamera("camera");
    GameObject* target = Box("target", {0, 0, 0});
    // One object and one camera serve all the cases. The layer and culling mask change between
    // queries with no frame run, so a query has to read their current values.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        target->layer = c.layer;
        camera->cullingMask = c.culling;
        EXPECT_EQ(HitName(*camera, Px(0, 0), c.mask), c.hit ? "target" : "");
    }
}

// The probe is a world position that Px turns into a pixel. For a miss, entryZ is not compared.
struct ShapeCase {
    const char* what;
    bool sphere;
    Vector3 size;  // box size, or (radius, -, -) for a sphere
    Vector3 center;
    float rotation;
    Vector3 scale;
    float probeX, probeY;
    bool hit;
    float entryZ;  // where the ray enters, for a hit
};

TEST_F(RayWorldTest, ShapesFollowCenterScaleAndTurn) {
    // Some numbers worked out: a 2 x 2 box turned by 45 degrees reaches 1.414 along x, so 1.35
    // hits. A centre of (1, 0) scaled by 2 and turned by 90 degrees lands at (0, 2). A unit sphere
    // probed at 0.6 is entered at -sqrt(1 - 0.36) = -0.8. With a largest scale of 2 its radius
    // becomes 2, and a probe at 1.9 enters at -sqrt(4 - 3.61) = -sqrt(0.39).
    const ShapeCase cases[] = {
        {"box just inside its corner", false, {2, 1, 0}, {}, 0, {1, 1, 1}, 0.98f, 0.48f, true, 0},
        {"box just beyond its edge", false, {2, 1, 0}, {}, 0, {1, 1, 1}, 1.02f, 0, false, 0},
        {"box turned a quarter swaps its sides", false, {4, 1, 0}, {}, 90, {1, 1, 1}, 0, 1.9f, true, 0},
        {"box turned a quarter, old side is empty", false, {4, 1, 0}, {}, 90, {1, 1, 1}, 1.9f, 0, false, 0},
        {"box corner reaches out when turned", false, {2, 2, 0}, {}, 45, {1, 1, 1}, 1.35f, 0, true, 0},
        {"box stretched on x", false, {1, 1, 0}, {}, 0, {4, 1, 1}, 1.9f, 0, true, 0},
        {"box depth scales", false, {1, 1, 2}, {}, 0, {1, 1, 3}, 0, 0, true, -3},
        {"box center turns and scales", false, {1, 1, 0}, {1, 0, 0}, 90, {2, 2, 1}, 0, 2, true, 0},
        {"box center, old place is empty", false, {1, 1, 0}, {1, 0, 0}, 90, {2, 2, 1}, 2, 0, false, 0},
        {"sphere through its middle", true, {1, 0, 0}, {}, 0, {1, 1, 1}, 0, 0, true, -1},
        {"sphere off its middle enters later", true, {1, 0, 0}, {}, 0, {1, 1, 1}, 0.6f, 0, true, -0.8f},
        {"sphere beside", true, {1, 0, 0}, {}, 0, {1, 1, 1}, 1.05f, 0, false, 0},
        {"sphere grows with the largest axis", true, {1, 0, 0}, {}, 0, {1, 1, 2}, 1.9f, 0, true, -std::sqrt(0.39f)},
        {"sphere center moves it", true, {1, 0, 0}, {0, 0, 2}, 0, {1, 1, 1}, 0, 0, true, 1},
    };
    Camera* camera = AddCamera("camera");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* o = run.engine().CreateObject("shape");
        o->SetRotation(c.rotation);
        o->SetLocalScale(c.scale);
        auto* collider = o->AddComponent<RayCollider>();
        collider->isSphere = c.sphere;
        collider->size = c.size;
        // Set for boxes too, where it must have no effect: the box 4 wide gets a radius of 4, yet
        // its probe at 1.9 after the turn still misses.
        collider->radius = c.size.x;
        collider->center = c.center;
        const auto hit = run.engine().rays().Raycast(*camera, Px(c.probeX, c.probeY));
        EXPECT_EQ(hit.has_value(), c.hit);
        // Both flags are checked because an unexpected miss leaves no point to read, and an
        // unexpected hit has no entry depth to compare with.
        if (hit && c.hit) {
            EXPECT_NEAR(hit->point.z, c.entryZ, 1e-4f);
        }
        // The shapes stay in the engine until the test ends, so each is switched off to keep it
        // out of the next case's ray.
        o->SetActive(false);
    }
}

TEST_F(RayWorldTest, ParentPoseCarriesTheCollider) {
    Camera* camera = AddCamera("camera");
    GameObject* parent = run.engine().CreateObject("parent");
    parent->SetPosition({1, 0, 0});
    parent->SetLocalScale({2, 2, 1});
    GameObject* child = Box("child", {});
    child->SetParent(parent, false);
    // The parent's scale of 2 applies to the offset as well as the size: 1 + 2 * 1 = 3. The child
    // then spans x = 2 to 4, so 3.9 hits and 4.1 misses.
    child->SetLocalPosition({1, 0, 0});  // world (3, 0), 2 x 2
    EXPECT_EQ(HitName(*camera, Px(3.9f, 0.9f)), "child");
    EXPECT_EQ(HitName(*camera, Px(4.1f, 0)), "");
    // The child's centre moves to -3 + 2 = -1. No frame runs before the next query, so a pose kept
    // from the last frame would make it miss.
    parent->SetPosition({-3, 0, 0});
    EXPECT_EQ(HitName(*camera, Px(-1, 0)), "child") << "queries see the pose of the moment";
}

TEST_F(RayWorldTest, OnlyLiveCollidersAreHit) {
    Camera* camera = AddCamera("camera");
    // A wide plate behind the button. When the button drops out of the query the ray must go on to
    // the floor, which tells a skipped collider from a query that found nothing at all.
    Box("floor", {0, 0, 5}, {20, 20, 0});
    GameObject* holder = run.engine().CreateObject("holder");
    GameObject* button = Box("button", {0, 0, 0});
    button->SetParent(holder);
    auto* collider = button->GetComponent<RayCollider>();
    EXPECT_EQ(HitName(*camera, Px(0, 0)), "button");

    collider->enabled = false;
    EXPECT_EQ(HitName(*camera, Px(0, 0)), "floor") << "disabled";
    collider->enabled = true;
    button->SetActive(false);
    EXPECT_EQ(HitName(*camera, Px(0, 0)), "floor") << "inactive";
    button->SetActive(true);
    holder->SetActive(false);
    EXPECT_EQ(HitName(*camera, Px(0, 0)), "floor") << "inactive parent";
    holder->SetActive(true);
    EXPECT_EQ(HitName(*camera, Px(0, 0)), "button");

    // Destroying the parent has to hide the child's collider at once, before a frame runs. The
    // same query is repeated after the frame to show that the result stays the same.
    run.engine().Destroy(holder);
    EXPECT_EQ(HitName(*camera, Px(0, 0)), "floor") << "being destroyed";
    run.RunFrame();
    EXPECT_EQ(HitName(*camera, Px(0, 0)), "floor") << "destroyed";
    EXPECT_EQ(Overlap({0, 0, 5}, 1), (Names{"floor"}));
}

TEST_F(RayWorldTest, RaysAndOverlapsNeverSee2DColliders) {
    Camera* camera = AddCamera("camera");
    GameObject* land = run.engine().CreateObject("land");
    land->AddComponent<engine::BoxCollider2D>()->size = {4, 4};
    GameObject* gun = run.engine().CreateObject("gun");
    gun->AddComponent<engine::CircleCollider2D>()->radius = 2;
    // The gun carries both kinds of collider in different places. Its 2D circle covers x up to 2,
    // while its ray box is shifted to x = 2.5 to 3.5. A hit at 3 but not at 0 therefore comes from
    // the ray box alone, and the 2D query at x = 3 must find nothing.
    gun->AddComponent<RayCollider>()->center = {3, 0, 0};
    run.RunFrame();

    EXPECT_EQ(HitName(*camera, Px(0, 0)), "");
    EXPECT_EQ(HitName(*camera, Px(3, 0)), "gun");
    EXPECT_TRUE(Overlap({0, 0, 0}, 1).empty());
    EXPECT_EQ(run.engine().physics().OverlapCircleAll({3, 0}, 0.1f).size(), 0u) << "nor the other way round";
}

TEST_F(RayWorldTest, PointsOutsideTheCameraRectangleHitNothing) {
    // This view covers pixels 569.33 to 854 across, with its centre at 711.67. Pixel 100 would map
    // to world x = 100 - 12.74 = 87.26, where a box is placed, yet the pixel lies outside the view
    // and must hit nothing.
    Camera* side = AddCamera("side", {100, 0, -10}, 0, {2.0f / 3, 0, 1.0f / 3, 1});
    const Vector3 left{100, 240};  // left of the side view: world x 100 + (100 - 711.67) / 48
    Box("under the left pixel", side->ScreenToWorldPoint(left), {2, 2, 0});
    Box("in view", {100, 0, 0});
    EXPECT_EQ(HitName(*side, left), "");
    EXPECT_EQ(HitName(*side, {854.0f * 5 / 6, 240}), "in view");
}

TEST_F(RayWorldTest, OverlapSphereTestsIn3DInCreationOrder) {
    const int enemy = LayerMask::NameToLayer("Enemy");
    Box("edge", {2, 0, 0});                              // nearest face at x = 1.5, touching
    Sphere("above", {0, 0, 2.1f}, 0.5f);                 // 2.1 away: 0.1 short
    GameObject* diamond = Box("diamond", {0, 2.2f, 0});  // turned, its corner comes to y = 1.49
    diamond->SetRotation(45);
    Box("square", {0, -2.2f, 0});  // its edge stays at y = -1.7
    Sphere("below", {0, 0, -1.9f}, 0.5f);
    Box("slab", {0, 0, 3}, {1, 1, 3});  // front face at z = 1.5
    Box("enemy", {0, 0, 0}, {1, 1, 0}, enemy);

    // Touching counts: "edge" and "slab" are exactly 1.5 away. The result follows creation order
    // and not distance, so "enemy" comes last although it sits at the centre of the query.
    EXPECT_EQ(Overlap({0, 0, 0}, 1.5f), (Names{"edge", "diamond", "below", "slab", "enemy"}));
    EXPECT_EQ(Overlap({0, 0, 0}, 1.5f, LayerMask::GetMask("Enemy")), (Names{"enemy"}));
    EXPECT_EQ(Overlap({0, 0, 0}, 1.5f, LayerMask::GetMask("FireCreacker")), (Names{}));
    // The small sphere lies wholly inside the slab, which spans z = 1.5 to 4.5. Being inside
    // counts as an overlap, not just crossing a face.
    EXPECT_EQ(engine::OverlapSphere({0, 0, 3}, 0.1f),
              (std::vector<RayCollider*>{run.engine().FindByName("slab")->GetComponent<RayCollider>()}));
}

TEST_F(RayWorldTest, TapReachesEachEnabledComponentOfTheFrontMostObjectOnce) {
    AddCamera("camera");
    GameObject* front = Box("front", {0, 0, -1});
    GameObject* back = Box("back", {0, 0, 0});
    Listen(front, "front:a");
    // Sits between two enabled listeners, so skipping it must not stop delivery to the one after
    // it.
    Listen(front, "front:off")->enabled = false;
    Listen(front, "front:b");
    Listen(back);

    run.PointerDown(Px(0, 0));
    run.PointerMove(Px(0.1f, 0));
    run.PointerUp(Px(0.1f, 0));
    // The extra frames leave room for the move and the release to be processed; a repeated call
    // for either would add labels to the log.
    run.RunFrames(4);
    EXPECT_EQ(log, (Names{"front:a", "front:b"})) << "only the frame the pointer went down";

    log.clear();
    run.Tap(Px(3, 3));
    run.RunFrames(2);
    EXPECT_TRUE(log.empty()) << "nothing under the pointer";
}

TEST_F(RayWorldTest, TapsArriveWhileFrozenAndBeforeUpdate) {
    AddCamera("camera");
    GameObject* gun = Box("gun", {0, 0, 0});
    gun->AddComponent<TapLog>(&log, "gun", true);
    run.RunFrame();
    // Drops the update logged by the first frame, so the log then describes only the frame that
    // carries the tap.
    log.clear();
    run.engine().SetTimeScale(0);
    run.PointerDown(Px(0, 0));
    run.RunFrame();
    EXPECT_EQ(log, (Names{"gun", "update:gun"}));
}

TEST_F(RayWorldTest, TopCameraCastsFirstAndOnlyOneObjectHearsTheTap) {
    AddCamera("map camera", {0, 0, -10}, 0);
    // Each view is about 17.8 units wide, so with cameras 50 units apart neither sees the other's
    // box. The same centre pixel means "map" to one camera and "button" to the other, and depth 1
    // puts the button camera first.
    AddCamera("button camera", {50, 0, -10}, 1);
    GameObject* map = Box("map", {0, 0, 0});
    GameObject* button = Box("button", {50, 0, 0});
    Listen(map);
    Listen(button);

    run.Tap(Px(0, 0));
    run.RunFrames(2);
    EXPECT_EQ(log, (Names{"button"}));

    log.clear();
    button->SetActive(false);
    run.Tap(Px(0, 0));
    run.RunFrames(2);
    EXPECT_EQ(log, (Names{"map"})) << "the next camera down casts when the top one hits nothing";

    log.clear();
    // The button camera still casts first but hits nothing, since its button is inactive. The two
    // cameras at depth 0 are next, and the one added later goes before the map camera.
    AddCamera("popup camera", {80, 0, -10}, 0);
    Listen(Box("popup", {80, 0, 0}));
    run.Tap(Px(0, 0));
    run.RunFrames(2);
    EXPECT_EQ(log, (Names{"popup"})) << "at equal depth the later camera draws on top";
}

TEST_F(RayWorldTest, TapGoesThroughTheCameraWhoseRectangleHoldsThePoint) {
    AddCamera("map camera", {0, 0, -10}, 0);
    // Covers the right third of the screen above the map camera, which still fills the whole
    // screen underneath.
    AddCamera("bar camera", {100, 0, -10}, 1, {2.0f / 3, 0, 1.0f / 3, 1});
    Listen(Box("field", {0, 0, 0}, {20, 12, 0}));
    Listen(Box("bar slot", {100, 0, 0}));

    run.Tap({200, 240});
    run.Tap({854.0f * 5 / 6, 240});
    // Pixel 300 is 60 / 48 = 1.25 units above the centre, beyond the slot's half height of 0.5.
    // For the map camera the same pixel is world (5.93, 1.25), inside the 20 x 12 field, so the
    // field is logged a second time.
    run.Tap({854.0f * 5 / 6, 300});  // in the bar's view beside its slot: the map camera casts next
    run.RunFrames(6);
    EXPECT_EQ(log, (Names{"field", "bar slot", "field"}));
}

TEST_F(RayWorldTest, ScriptedPointerAtAPixelPressesTheButtonDrawnThere) {
    AddCamera("menu camera", {10, 5, -10});
    for (const auto& [name, x] : {std::pair{"left", 8.0f}, {"middle", 10.0f}, {"right", 12.0f}})
        Listen(Box(name, {x, 5, 0}, {1.5f, 1.5f, 0}));

    // The camera's own position counts: the pixel is world x = 10 + 96 / 48 = 12, the centre of
    // "right". "middle" ends at 10.75, so a neighbour cannot take the press.
    run.PointerDown({523, 240});  // 2 units right of the view centre at 48 pixels a unit
    run.RunFrame();
    EXPECT_EQ(log, (Names{"right"}));
}

}  // namespace
