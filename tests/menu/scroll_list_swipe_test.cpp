/*
 * Checks a scrolling list and its scroll-bar thumb, which drive each other in opposite directions
 * at a ratio of two to one. The fixture builds a camera, a list with a fling body, a thumb and six
 * marker objects, and hands them all to one swipe component. Some tests call the component's
 * conversion methods directly, others feed pointer events and run frames. The shop flag is shared
 * static state that makes the list deaf to the pointer for a while, so the fixture clears it at
 * the end.
 */
#include <gtest/gtest.h>

#include "menu/scroll_list_swipe.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/fling_body.h"
#include "platform/headless/headless_runner.h"
#include "platform/ray_collider.h"
#include "shop/shop_controller.h"

namespace {

// A vertical list: hard limits at -3 and 3, soft limits at -2 and 2 (4 apart); the thumb's track
// runs from -1 to 1 at x = 4 (2 long), so a unit of thumb is two units of list.
class ScrollList : public ::testing::Test {
protected:
    ScrollList() {
        engine::Engine& e = run.engine();
        engine::GameObject* eye = e.CreateObject("Main Camera");
        eye->tag = "MainCamera";
        eye->SetPosition({0, 0, -10});
        camera = eye->AddComponent<engine::Camera>();
        // Half the view height, so world heights from -2.4 to 2.4 are on screen and the presses
        // below at 0, 0.5 and 1 all land inside it.
        camera->orthographicSize = 2.4f;
        content = e.CreateObject("List");
        body = content->AddComponent<engine::FlingBody>();
        thumb = e.CreateObject("Thumb");
        thumb->SetPosition({4, 0, 0});
        thumb->AddComponent<engine::RayCollider>()->size = {0.2f, 0.4f, 0};
        swipe = e.CreateObject("Swipe")->AddComponent<ScrollListSwipe>();
        swipe->swipeKind = 1;
        swipe->speed = 5;
        swipe->selectMapObject = body;
        swipe->camera = camera;
        swipe->scrollBar = thumb;
        swipe->downAnchor = Marker(0, -3);
        swipe->upAnchor = Marker(0, 3);
        swipe->downMove = Marker(0, -2);
        swipe->upMove = Marker(0, 2);
        swipe->downBar = Marker(4, -1);
        swipe->upBar = Marker(4, 1);
        // One frame lets the component start with its fields already filled in, before a test
        // touches it.
        run.RunFrame();
    }
    // The flag is static and would outlive this fixture: a test that stopped early with the shop
    // open would change the next one.
    ~ScrollList() override { ShopController::isShopOn = false; }
    engine::GameObject* Marker(float x, float y) {
        engine::GameObject* o = run.engine().CreateObject("Marker");
        o->SetPosition({x, y, 0});
        return o;
    }
    void Place(float y) {
        content->SetPosition({0, y, 0});
        // Without this, speed left over from an earlier step would move the list in the next frame
        // and spoil the expected position.
        body->velocity = {};
    }
    float y() const { return content->position().y; }
    engine::Vector3 Screen(float x, float yWorld) const { return camera->WorldToScreenPoint({x, yWorld, 0}); }

    engine::HeadlessRunner run{engine::EngineConfig{}, 0.02};
    engine::Camera* camera;
    engine::GameObject* content;
    engine::FlingBody* body;
    engine::GameObject* thumb;
    ScrollListSwipe* swipe;
};

struct ThumbCase {
    float list;
    float thumb;
};

TEST_F(ScrollList, TheThumbFollowsTheList) {
    // Between the soft limits in proportion; beyond them at the far end, epsilon inside; exactly on
    // a soft limit it stays where it was.
    const ThumbCase cases[] = {{0, 0}, {1.5f, -0.75f}, {-1, 0.5f}, {-2.5f, 0.99f}, {2.5f, -0.99f}, {2, -0.99f}};
    // The order of the cases matters. A list at 1.5 gives -1.5 x 2 / 4 = -0.75, while the last
    // case, exactly 2, expects the -0.99 left behind by the 2.5 before it.
    for (const ThumbCase& c : cases) {
        SCOPED_TRACE(c.list);
        Place(c.list);
        swipe->SetPosScrollBar();
        EXPECT_NEAR(thumb->position().y, c.thumb, 1e-5f);
    }
}

TEST_F(ScrollList, TheListFollowsTheThumbWhichStaysEpsilonInsideItsTrack) {
    // Here the first number is the height asked of the thumb, not a list position. Asking for 5
    // stops at 1 - 0.01 = 0.99, and the list then goes to -0.99 x 2 = -1.98.
    const ThumbCase cases[] = {{0, 0}, {5, 0.99f}, {-5, -0.99f}, {0.5f, 0.5f}};
    const float lists[] = {0, -1.98f, 1.98f, -1};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].list);
        swipe->ChoseScrollBarToSwipe(cases[i].list);
        EXPECT_NEAR(thumb->position().y, cases[i].thumb, 1e-5f);
        EXPECT_NEAR(y(), lists[i], 1e-4f);
    }
}

struct RestCase {
    float from;
    float after;  // one frame later, nobody touching
};

TEST_F(ScrollList, AtRestBeyondASoftLimitItGlidesBackAndPastAHardLimitItIsPutInside) {
    // A tenth of the way back a frame (speed 5 x 0.02); past a hard limit, 0.1 inside it.
    const RestCase cases[] = {{2.5f, 2.45f}, {-2.5f, -2.45f}, {1, 1}, {3.5f, 2.9f}, {-3.5f, -2.9f}};
    // From 2.5 the list is 0.5 beyond the soft limit of 2 and returns a tenth of that, 0.05, to
    // 2.45. From 3.5 it is set straight to 3 - 0.1 = 2.9. At 1 nothing pulls on it.
    for (const RestCase& c : cases) {
        SCOPED_TRACE(c.from);
        Place(c.from);
        run.RunFrame();
        EXPECT_NEAR(y(), c.after, 1e-4f);
    }
}

TEST_F(ScrollList, DraggingTheThumbMovesTheListTheOtherWay) {
    Place(0);
    // Puts the thumb at height 0 to match the list, so the press at (4, 0) hits its collider.
    swipe->SetPosScrollBar();
    run.PointerDown(Screen(4, 0));
    run.RunFrame();
    EXPECT_TRUE(swipe->isCheckClickScrollBar());
    run.PointerMove(Screen(4, 0.5f));
    run.RunFrame();
    EXPECT_NEAR(thumb->position().y, 0.5f, 0.02f);
    // The tolerance is twice the thumb's, because an error in the thumb is doubled in the list.
    EXPECT_NEAR(y(), -1, 0.04f);
    run.PointerUp(Screen(4, 0.5f));
    run.RunFrame();
    EXPECT_FALSE(swipe->isCheckClickScrollBar());
}

TEST_F(ScrollList, ForHalfASecondAfterTheShopClosesTheListIgnoresThePointer) {
    Place(0);
    ShopController::isShopOn = true;
    run.RunFrame();
    // The state reads 1 while the shop is open, 2 during the wait after it closes and 0 once the
    // pointer counts again.
    EXPECT_EQ(swipe->offShop(), 1);
    ShopController::isShopOn = false;
    run.RunFrame();
    EXPECT_EQ(swipe->offShop(), 2);
    run.PointerDown(Screen(0, 0));
    run.PointerMove(Screen(0, 1));
    // Two frames are 0.04 s, well within the half second.
    run.RunFrames(2);
    EXPECT_FLOAT_EQ(y(), 0) << "a drag during the wait moves nothing";
    run.PointerUp(Screen(0, 1));
    run.AdvanceSeconds(0.6);
    EXPECT_EQ(swipe->offShop(), 0);
    run.PointerDown(Screen(0, 0));
    // The press gets a frame of its own before the move, so the drag starts from a known point.
    run.RunFrame();
    run.PointerMove(Screen(0, 1));
    run.RunFrame();
    EXPECT_NEAR(y(), 1, 0.02f) << "and after it the list follows the finger";
}

}  // namespace
