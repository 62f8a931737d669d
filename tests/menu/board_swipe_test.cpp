/*
 * Drags a board with simulated touches and compares where it ends up with positions worked out by
 * hand. The fixture builds a small scene around the swipe component, its body and four limit
 * markers, then runs one frame. Each test places the board and runs enough frames for the board to
 * be moved, flung or brought back. Positions come from the board object, fling speed from its
 * body.
 */
#include <gtest/gtest.h>

#include "menu/board_swipe.h"
#include "platform/camera.h"
#include "platform/fling_body.h"
#include "platform/headless/headless_runner.h"

using engine::Vector3;

namespace {

// The screen is 854 x 480 pixels over 8.54 x 4.8 world units: 100 pixels a unit, x = 0 at pixel 427.
// Hard limits at -10 and 2, soft limits at -8 and 0.
class Swipe : public ::testing::Test {
protected:
    Swipe() {
        engine::Engine& e = run.engine();
        engine::GameObject* eye = e.CreateObject("Main Camera");
        eye->tag = "MainCamera";
        eye->SetPosition({0, 0, -10});
        eye->AddComponent<engine::Camera>()->orthographicSize = 2.4f;
        content = e.CreateObject("Board");
        body = content->AddComponent<engine::FlingBody>();
        body->linearDamping = 2;
        swipe = e.CreateObject("Swipe")->AddComponent<BoardSwipe>();
        swipe->selectMapObject = body;
        swipe->speed = 5;
        swipe->force = 0.5f;
        swipe->posAnchorLeft = Marker(-10);
        swipe->posAnchorRight = Marker(2);
        swipe->posMoveLeft = Marker(-8);
        swipe->posMoveRight = Marker(0);
        run.RunFrame();
    }
    engine::GameObject* Marker(float x) {
        engine::GameObject* o = run.engine().CreateObject("Marker");
        o->SetPosition({x, 0, 0});
        return o;
    }
    float x() const { return content->position().x; }
    // A drag from pixel x = from, moving `step` pixels a frame for `frames` frames, then released.
    void Drag(float from, float step, int frames) {
        run.PointerDown({from, 240, 0});
        for (int i = 1; i <= frames; ++i) run.PointerMove({from + step * static_cast<float>(i), 240, 0});
        // The release lies one step past the last move, so the release itself carries a movement
        // for the fling: with a step of -10 pixels and force 0.5 the body starts at -5.
        run.PointerUp({from + step * static_cast<float>(frames + 1), 240, 0});
        run.RunFrames(frames + 2);
    }

    engine::HeadlessRunner run{engine::EngineConfig{}, 0.02};
    engine::GameObject* content;
    engine::FlingBody* body;
    BoardSwipe* swipe;
};

TEST_F(Swipe, TheBoardFollowsTheFingerAndIsFlungWithTheReleaseMovement) {
    content->SetPosition({-4, 0, 0});
    Drag(427, -10, 10);
    EXPECT_NEAR(x(), -5, 1e-4f) << "followed the finger for 1 unit";
    EXPECT_FLOAT_EQ(body->velocity.x, -10 * 0.5f) << "release movement (pixels) x force";
    run.RunFrame();
    // Damping 2 over a step of 0.02 seconds divides the speed by 1 + 2 x 0.02 = 1.04, so the board
    // moves about 0.096 units, to about -5.096.
    EXPECT_NEAR(x(), -5 - 5 / 1.04f * 0.02f, 1e-4f) << "one damped step";
    run.RunFrames(600);
    EXPECT_NEAR(body->velocity.x, 0, 1e-3f) << "damping brings it to rest";
    // Under damping alone the fling adds up to 5 x 0.02 / 0.04 = 2.5 units and ends near -7.5,
    // short of the soft limit at -8.
    EXPECT_GE(x(), -8.0f - 1e-3f);
}

struct RestCase {
    const char* name;
    float start;
    float expected;  // where it rests after two seconds
};

class SwipeAtRest : public Swipe, public ::testing::WithParamInterface<RestCase> {};

TEST_P(SwipeAtRest, ContentBeyondASoftLimitGlidesBackWithoutAFling) {
    content->SetPosition({GetParam().start, 0, 0});
    run.RunFrames(100);
    EXPECT_NEAR(x(), GetParam().expected, 0.01f);
    // Exactly zero is expected: a damped fling would still have about 2% of its speed after 100
    // frames.
    EXPECT_EQ(body->velocity, Vector3{});
}

INSTANTIATE_TEST_SUITE_P(Board, SwipeAtRest,
                         ::testing::Values(RestCase{"InsideStays", -3, -3}, RestCase{"PastTheLowSoftLimit", -9, -8},
                                           RestCase{"PastTheHighSoftLimit", 1.5f, 0},
                                           RestCase{"PastTheHighHardLimit", 7, 0}, RestCase{"PastTheLowHardLimit", -30, -8}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Swipe, ADragPastAHardLimitIsPutBackInsideItAndSpringsBackAfterRelease) {
    content->SetPosition({1.5f, 0, 0});
    run.PointerDown({427, 240, 0});
    for (int i = 1; i <= 10; ++i) run.PointerMove({427 + 20.0f * static_cast<float>(i), 240, 0});
    run.RunFrames(11);
    // Ten moves of 20 pixels would carry the board 2 units, from 1.5 to 3.5; it is held 0.1 inside
    // the hard limit at 2 instead.
    EXPECT_NEAR(x(), 2 - 0.1f, 1e-4f);
    // The last move was at pixel 627, so releasing at 667 gives 40 pixels of movement towards the
    // hard limit.
    run.PointerUp({427 + 240.0f, 240, 0});
    run.RunFrames(300);
    EXPECT_NEAR(x(), 0, 0.01f) << "flung against the hard limit, then back to the soft one";
}

}  // namespace
