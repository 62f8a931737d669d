/*
 * Checks the easing curves as plain functions, then runs tweens on an object in a headless engine.
 * The object tests start a tween, advance the engine in steps of 0.1 s and read the object's
 * transform, so the expected values follow from the number of frames times the step.
 */
#include <gtest/gtest.h>

#include "platform/headless/headless_runner.h"
#include "platform/tween.h"

using engine::Ease;
using engine::Vector3;

namespace {

struct EaseCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    Ease ease;
    float t;
    float expected;
};

class EaseValues : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseValues, AtFixedTimes) {
    const EaseCase& c = GetParam();
    EXPECT_NEAR(engine::EaseValue(c.ease, c.t), c.expected, 1e-4f);
}

// The values follow from the curves: OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375, and InBack at
// 0.3 mirrors OutBack at 0.7, 1 - 1.0802 = -0.0802. Times outside 0..1 give the value at the
// nearer end.
INSTANTIATE_TEST_SUITE_P(
    Tween, EaseValues,
    ::testing::Values(EaseCase{"LinearHalf", Ease::Linear, 0.5f, 0.5f}, EaseCase{"OutQuadQuarter", Ease::OutQuad, 0.25f, 0.4375f},
                      EaseCase{"InQuadHalf", Ease::InQuad, 0.5f, 0.25f}, EaseCase{"OutBackStart", Ease::OutBack, 0, 0},
                      EaseCase{"OutBackOvershoots", Ease::OutBack, 0.7f, 1.0802f},
                      EaseCase{"OutBackEnd", Ease::OutBack, 1, 1}, EaseCase{"InBackDipsFirst", Ease::InBack, 0.3f, -0.0802f},
                      EaseCase{"InOutElasticHalf", Ease::InOutElastic, 0.5f, 0.5f},
                      EaseCase{"InOutElasticOvershootsAfterHalf", Ease::InOutElastic, 0.6f, 1.11746f},
                      EaseCase{"InOutElasticEnd", Ease::InOutElastic, 1, 1},
                      EaseCase{"ClampedBelow", Ease::OutQuad, -1, 0}, EaseCase{"ClampedAbove", Ease::Linear, 2, 1}),
    [](const auto& info) { return std::string(info.param.name); });

class TweenOnObject : public ::testing::Test {
protected:
    // Must stay above the object, whose initializer uses this engine.
    engine::HeadlessRunner run{engine::EngineConfig{}, 0.1};
    engine::GameObject* o = run.engine().CreateObject("Popup");
};

TEST_F(TweenOnObject, ScaleReachesItsEndAndCallsItsCompletionOnce) {
    int completions = 0;
    engine::TweenScale(*o, {2, 2, 1}, 0.4f, Ease::Linear, false, [&] { ++completions; });
    run.RunFrames(2);  // 0.2 s of the 0.4 s
    EXPECT_NEAR(o->localScale().x, 1.5f, 1e-4f);
    // Takes the clock to 0.7 s, past the end, so a completion called again on later frames would
    // be counted.
    run.RunFrames(5);
    EXPECT_EQ(o->localScale(), (Vector3{2, 2, 1}));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenOnObject, RealTimeTweenRunsWhileTheGameIsFrozenAndAGameTimeOneWaits) {
    engine::GameObject* other = run.engine().CreateObject("Other");
    run.engine().SetTimeScale(0);
    // The last argument picks real time. The 6 frames last 0.6 s, twice the tween's length, while
    // the game clock stands still.
    engine::TweenScale(*o, {0, 0, 0}, 0.3f, Ease::OutBack, true);
    engine::TweenMove(*other, {5, 0, 0}, 0.3f, Ease::Linear, false);
    run.RunFrames(6);
    EXPECT_EQ(o->localScale(), (Vector3{0, 0, 0}));
    EXPECT_EQ(other->localPosition(), (Vector3{0, 0, 0}));
}

TEST_F(TweenOnObject, ANewTweenReplacesTheRunningOneWithoutItsCompletion) {
    bool firstDone = false, secondDone = false;
    engine::TweenMove(*o, {10, 0, 0}, 1, Ease::Linear, false, [&] { firstDone = true; });
    run.RunFrames(3);
    const float halfway = o->localPosition().x;
    // Aims at the x already reached, about 3 after 0.3 s, so a first tween still at work would
    // show as x moving on towards 10. The 20 frames last 2 s, long enough for the first tween's
    // completion to fire if it were still attached.
    engine::TweenMove(*o, {halfway, 4, 0}, 0.2f, Ease::Linear, false, [&] { secondDone = true; });
    run.RunFrames(20);
    EXPECT_FALSE(o->GetComponent<engine::Tweener>()->IsPlaying(engine::TweenProperty::Position));
    EXPECT_EQ(o->localPosition(), (Vector3{halfway, 4, 0}));
    EXPECT_FALSE(firstDone);
    EXPECT_TRUE(secondDone);
}

TEST_F(TweenOnObject, APunchSwingsAndEndsWhereItBegan) {
    engine::PunchScale(*o, {0.4f, 0.4f, 0}, 0.4f, 10, 1);
    float widest = 1;
    for (int i = 0; i < 6; ++i) {
        run.RunFrame();
        // The peak is taken frame by frame because the scale is back at 1 when the loop ends, 0.6
        // s into a 0.4 s punch.
        widest = std::max(widest, o->localScale().x);
    }
    EXPECT_GT(widest, 1.05f);
    EXPECT_EQ(o->localScale(), (Vector3{1, 1, 1}));
}

}  // namespace
