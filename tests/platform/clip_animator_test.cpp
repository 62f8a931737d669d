/*
 * Checks that a clip fires its events once and in time order, moves its object along its keys, and
 * follows either game time or real time. Setting a bool parameter picks the clip through the
 * animator's transitions, and advancing time sends events to a receiver on the same object, which
 * writes them to a list. The first suite advances the animator by hand with chosen steps, while
 * the later tests let the frame runner do it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/clip_animator.h"
#include "platform/headless/headless_runner.h"

namespace {

struct Hooks : engine::Behaviour<Hooks>, engine::AnimationEventReceiver {
    // Has to be set before the first event arrives, since the receiver writes through it without a
    // check.
    std::vector<std::string>* calls = nullptr;
    bool ReceiveAnimationEvent(const std::string& operation) override {
        calls->push_back(operation);
        return true;
    }
};

// A clip of 1 s with events at 0, 0.25, 0.5 and 1 (listed out of order) and an end event.
engine::ClipAnimator* Animated(engine::Engine& e, std::vector<std::string>& calls) {
    // The object and its components belong to the engine, and calls must outlive the playing of
    // the clip.
    engine::GameObject* o = e.CreateObject("Panel");
    auto* animator = o->AddComponent<engine::ClipAnimator>();
    engine::AnimationClip clip;
    clip.name = "Open";
    clip.length = 1;
    clip.events = {{0.5f, "Half"}, {0, "Begin"}, {0.25f, "Quarter"}, {1, "Last"}};
    clip.endEvent = "End";
    clip.positionKeys = {{0, {0, -4, 0}}, {1, {0, 0, 0}}};
    animator->clips = {clip};
    // The clip named Open plays when isOpen has the value 1, that is, after SetBool with true.
    animator->transitions = {{"isOpen", 1, "Open"}};
    o->AddComponent<Hooks>()->calls = &calls;
    return animator;
}

struct StepCase {
    const char* name;
    std::vector<float> steps;  // seconds per frame
    std::vector<std::string> expected;
};

class ClipEvents : public ::testing::TestWithParam<StepCase> {};

TEST_P(ClipEvents, FireOnceInTimeOrderWhateverTheFrames) {
    engine::Engine e;
    std::vector<std::string> calls;
    engine::ClipAnimator* animator = Animated(e, calls);
    animator->SetBool("isOpen", true);
    // The whole list of steps runs even after the clip has ended, which shows that nothing fires
    // twice.
    for (float s : GetParam().steps) animator->Advance(s);
    EXPECT_EQ(calls, GetParam().expected);
}

// Twelve steps of 0.1 reach 1.2 s, so rounding in the sum cannot leave the clip short of its end.
// Steps of 0.25 add up exactly to 0.5, which shows that an event fires on the frame that lands on
// it. A step of 0 still fires the event at time 0.
INSTANTIATE_TEST_SUITE_P(
    Animation, ClipEvents,
    ::testing::Values(
        StepCase{"SmallFrames", {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f},
                 {"Begin", "Quarter", "Half", "Last", "End"}},
        StepCase{"OneFrameJumpsPastAll", {5}, {"Begin", "Quarter", "Half", "Last", "End"}},
        StepCase{"StopsShortOfHalf", {0.3f, 0.1f}, {"Begin", "Quarter"}},
        StepCase{"LandsExactlyOnAnEvent", {0.25f, 0.25f}, {"Begin", "Quarter", "Half"}},
        StepCase{"NoTimeStillStarts", {0}, {"Begin"}},
        StepCase{"NothingAfterTheEnd", {2, 2, 2}, {"Begin", "Quarter", "Half", "Last", "End"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Animation, ParametersPickClipsAndKeysMoveTheObject) {
    engine::HeadlessRunner run{engine::EngineConfig{}, 0.25};
    std::vector<std::string> calls;
    engine::ClipAnimator* animator = Animated(run.engine(), calls);
    run.RunFrame();
    EXPECT_EQ(animator->playing(), "") << "nothing plays before its parameter is set";
    animator->SetBool("isOpen", true);
    animator->SetBool("isOpen", true);
    EXPECT_EQ(animator->playing(), "Open");
    run.RunFrames(2);
    // Two frames of 0.25 s reach the middle of the clip, halfway from -4 to 0.
    EXPECT_EQ(animator->gameObject()->localPosition().y, -2);
    run.RunFrames(4);
    EXPECT_EQ(animator->gameObject()->localPosition().y, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"Begin", "Quarter", "Half", "Last", "End"}))
        << "setting a parameter that is already set does not restart the clip";
}

TEST(Animation, RealTimeClipsRunWhileTheGameIsFrozen) {
    engine::HeadlessRunner run{engine::EngineConfig{}, 0.5};
    std::vector<std::string> calls;
    engine::ClipAnimator* animator = Animated(run.engine(), calls);
    run.engine().SetTimeScale(0);
    animator->SetBool("isOpen", true);
    run.RunFrames(4);
    // The one call is Begin, which sits at time 0 and needs no time to pass.
    EXPECT_TRUE(calls.size() == 1) << "game time stands still";
    animator->updateInRealTime = true;
    // Four frames of 0.5 s are 2 s of real time, enough to pass the end of a clip of 1 s.
    run.RunFrames(4);
    EXPECT_EQ(calls.back(), "End");
}

}  // namespace
