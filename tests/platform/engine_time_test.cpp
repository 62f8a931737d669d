/*
 * Checks timed calls, coroutines and the game and real clocks by running an engine frame by frame
 * and reading what small components wrote down. A test builds its own HeadlessRunner, adds a
 * component to a new object, schedules a member through Invoke, InvokeRepeating or StartCoroutine,
 * moves time on, and compares counters or step lists. Expected counts follow from the runner's
 * frame length, 1/60 s unless the test passes another, and from the time scale, which must be set
 * before the frames it is meant to govern. One group also plays two ways of waiting against each
 * other on the same frames.
 */
#include <gtest/gtest.h>

#include "platform/headless/headless_runner.h"
#include "platform/object_ref.h"

using engine::GameObject;
using engine::HeadlessRunner;
using engine::Routine;

namespace {

struct Ticker : engine::Behaviour<Ticker> {
    int ticks = 0;
    int onceCalls = 0;
    void Tick() { ++ticks; }
    void Once() { ++onceCalls; }
    // Counts first and cancels second, from inside the very call that is being fired. If the
    // cancel holds, ticks stays at 1 however long the runner goes on.
    void CancelSelf() {
        ++ticks;
        CancelInvoke(&Ticker::CancelSelf);
    }
};

struct Stepper : engine::Behaviour<Stepper> {
    std::vector<std::string> steps;

    Routine GameWait(float seconds) {
        steps.push_back("begin");
        co_await engine::WaitForSeconds{seconds};
        steps.push_back("end");
    }
    Routine RealWait(float seconds) {
        steps.push_back("begin");
        co_await engine::WaitForRealSeconds{seconds};
        steps.push_back("end");
    }
    // The first "frame" is written when the routine starts, before a frame has run, and one more
    // at each resume. After k frames, with k below n, there are k + 1 entries; "done" comes at the
    // n-th resume.
    Routine Frames(int n) {
        for (int i = 0; i < n; ++i) {
            steps.push_back("frame");
            co_await engine::WaitForFrame{};
        }
        steps.push_back("done");
    }
    Routine Child() {
        steps.push_back("child");
        co_await engine::WaitForFrame{};
        steps.push_back("child end");
    }
    // Awaiting the child runs its first step within the parent's own start, so "child" is written
    // before a frame has passed. "parent end" can come only after "child end".
    Routine Parent() {
        co_await Child();
        steps.push_back("parent end");
    }
};

// Notes the frames at which a wait followed by a game-time wait ends: awaited one after the
// other, and chained.
struct Resumes : engine::Behaviour<Resumes> {
    std::vector<std::uint64_t> inTurn, chained;

    template <class First>
    Routine InTurn(First first, float seconds) {
        // The loop has no exit, so the routine keeps waiting for as long as the runner goes on,
        // and one start yields many resume frames to compare.
        for (;;) {
            // A fresh copy each round, so what a wait keeps inside itself does not carry over from
            // the round before.
            co_await First(first);
            co_await engine::WaitForSeconds{seconds};
            inTurn.push_back(engine::Time::frameCount());
        }
    }
    template <class First>
    Routine Chained(First first, float seconds) {
        for (;;) {
            co_await engine::WaitThen{First(first), engine::WaitForSeconds{seconds}};
            chained.push_back(engine::Time::frameCount());
        }
    }
};

// Runs both ways side by side through frames at full speed, frozen and slowed.
template <class First>
void ExpectChainedResumesAsInTurn(First first, float seconds) {
    HeadlessRunner run;
    // Both routines live on one component and thus see the same frames and the same time scale; a
    // difference between the lists can come only from the way of waiting.
    auto* r = run.engine().CreateObject("r")->AddComponent<Resumes>();
    r->StartCoroutine(r->InTurn(first, seconds));
    r->StartCoroutine(r->Chained(first, seconds));
    // Each stretch is 25 frames, about 0.42 s of real time. At scale 0 a pending game wait cannot
    // end, and at 0.5 a wait of 0.1 s takes about 12 frames instead of 6, so waits also straddle
    // the changes of scale.
    for (float scale : {1.0f, 0.0f, 0.5f, 1.0f}) {
        run.engine().SetTimeScale(scale);
        run.RunFrames(25);
    }
    // Two empty lists would compare equal and prove nothing.
    EXPECT_FALSE(r->inTurn.empty());
    EXPECT_EQ(r->chained, r->inTurn);
}

TEST(Routines, ChainedWaitsResumeOnTheFramesTwoWaitsInTurnWould) {
    ExpectChainedResumesAsInTurn(engine::WaitForFrame{}, 0.001f);
    ExpectChainedResumesAsInTurn(engine::WaitForFrame{}, 0.1f);
    ExpectChainedResumesAsInTurn(engine::WaitForSeconds{0.05f}, 0.001f);
    ExpectChainedResumesAsInTurn(engine::WaitForSeconds{0}, 0);
    // While the scale is 0 the real wait can end but the game wait after it cannot, so the chain
    // is held between its two halves until time runs again.
    ExpectChainedResumesAsInTurn(engine::WaitForRealSeconds{0.04f}, 0.02f);
    ExpectChainedResumesAsInTurn(engine::WaitForRealSeconds{0}, 0.03f);  // the first is over at once
    // Here the first half ends by a condition, on frame numbers divisible by 3, and not by a
    // clock.
    ExpectChainedResumesAsInTurn(engine::WaitUntil{[] { return engine::Time::frameCount() % 3 == 0; }}, 0.001f);
}

// The parameter is the length of one frame in seconds, handed to the runner as its second
// argument.
class RepeatingCall : public ::testing::TestWithParam<double> {};

TEST_P(RepeatingCall, FiresTwentyTimesPerGameSecondAtAnyFrameRate) {
    HeadlessRunner run({}, GetParam());
    auto* t = run.engine().CreateObject("t")->AddComponent<Ticker>();
    // Calls fall due at 0.05, 0.10 and so on up to 1.00, which makes 20 in the first second with
    // the last one right on its end. That one must count before the first check, not after it.
    t->InvokeRepeating(&Ticker::Tick, 0.05f, 0.05f);
    run.AdvanceSeconds(1.0);
    EXPECT_EQ(t->ticks, 20);
    run.AdvanceSeconds(1.0);
    EXPECT_EQ(t->ticks, 40);
}

// One call falls due every 1.5 frames, every 3 frames, and 4 times within a frame. The last case
// needs several calls fired in one frame: 5 frames of 4 calls give the 20.
INSTANTIATE_TEST_SUITE_P(FrameRates, RepeatingCall, ::testing::Values(1.0 / 30, 1.0 / 60, 0.2));

TEST(TimedCalls, SurviveDeactivationAndStopOnCancelOrDestroy) {
    HeadlessRunner run;
    GameObject* o = run.engine().CreateObject("t");
    auto* t = o->AddComponent<Ticker>();
    t->Invoke(&Ticker::Once, 0.1f);
    t->Invoke(&Ticker::Once, 0.2f);
    EXPECT_TRUE(t->IsInvoking(&Ticker::Once));
    EXPECT_FALSE(t->IsInvoking(&Ticker::Tick));
    o->SetActive(false);
    // 0.15 s lies between the two calls due at 0.1 and 0.2, so one has run and one is still
    // pending when the cancel comes.
    run.AdvanceSeconds(0.15);
    EXPECT_EQ(t->onceCalls, 1) << "the first call ran while the object was inactive";
    t->CancelInvoke(&Ticker::Once);
    // Takes the clock to 0.35 s, well past the 0.2 at which the cancelled call was due.
    run.AdvanceSeconds(0.2);
    EXPECT_EQ(t->onceCalls, 1) << "cancel removes every pending call of that name";

    t->InvokeRepeating(&Ticker::Tick, 0, 0.1f);
    run.engine().Destroy(o);
    run.RunFrames(30);
    // A repeating call has no last run, so it leaves the timer list only because its owner was
    // destroyed.
    EXPECT_EQ(run.engine().timers().size(), 0u);
}

TEST(TimedCalls, CancelTakesOnlyThatOwnersCallsOfThatName) {
    HeadlessRunner run;
    auto* a = run.engine().CreateObject("a")->AddComponent<Ticker>();
    auto* b = run.engine().CreateObject("b")->AddComponent<Ticker>();
    a->InvokeRepeating(&Ticker::Tick, 0.1f, 0.1f);
    a->Invoke(&Ticker::Once, 0.1f);
    b->InvokeRepeating(&Ticker::Tick, 0.1f, 0.1f);
    // By 0.25 s both owners have ticked at 0.1 and 0.2. After the cancel b goes on alone to 0.75
    // s, its seventh tick being the one at 0.7.
    run.AdvanceSeconds(0.25);
    a->CancelInvoke(&Ticker::Tick);
    EXPECT_FALSE(a->IsInvoking(&Ticker::Tick));
    EXPECT_TRUE(b->IsInvoking(&Ticker::Tick));
    run.AdvanceSeconds(0.5);
    EXPECT_EQ(a->ticks, 2);
    EXPECT_EQ(a->onceCalls, 1);
    EXPECT_EQ(b->ticks, 7);
}

TEST(TimedCalls, FrozenAtTimeScaleZeroAndCanCancelThemselves) {
    HeadlessRunner run;
    auto* t = run.engine().CreateObject("t")->AddComponent<Ticker>();
    t->Invoke(&Ticker::Once, 0.05f);
    t->InvokeRepeating(&Ticker::CancelSelf, 0, 0.01f);
    run.engine().SetTimeScale(0);
    // Two seconds of real time pass while game time stands still, so the call due at 0.05 does not
    // come nearer.
    run.RunFrames(120);
    EXPECT_EQ(t->onceCalls, 0);
    EXPECT_EQ(t->ticks, 1) << "a zero first delay fires in the frame it was scheduled";
    run.engine().SetTimeScale(1);
    // Ten frames are about 0.17 s of game time: enough for the call at 0.05, and for many repeats
    // at 0.01 had the cancel not held.
    run.RunFrames(10);
    EXPECT_EQ(t->onceCalls, 1);
    EXPECT_EQ(t->ticks, 1);
}

TEST(Routines, FirstStepRunsAtOnce) {
    HeadlessRunner run;
    auto* s = run.engine().CreateObject("s")->AddComponent<Stepper>();
    auto h = s->StartCoroutine(s->GameWait(0.5f));
    EXPECT_TRUE(h);
    EXPECT_EQ(s->steps, std::vector<std::string>{"begin"});
}

TEST(Routines, GameWaitNeverEndsWhileFrozenButRealWaitEndsOnTime) {
    HeadlessRunner run;
    auto* game = run.engine().CreateObject("g")->AddComponent<Stepper>();
    auto* real = run.engine().CreateObject("r")->AddComponent<Stepper>();
    run.engine().SetTimeScale(0);
    game->StartCoroutine(game->GameWait(0.001f));
    real->StartCoroutine(real->RealWait(1.0f));
    // One frame short of a second, so the real wait must still be pending here and end with the
    // next frame.
    run.RunFrames(59);
    EXPECT_EQ(real->steps.size(), 1u);
    run.RunFrame();
    EXPECT_EQ(real->steps.back(), "end") << "1 s of real time is 60 frames at 60 fps";
    run.RunFrames(100);
    EXPECT_EQ(game->steps.size(), 1u);
    run.engine().SetTimeScale(1);
    run.RunFrame();
    EXPECT_EQ(game->steps.back(), "end") << "a tiny game wait resumes at the next running frame";
}

TEST(Routines, RealWaitOfZeroEndsInTheFirstStep) {
    HeadlessRunner run;
    auto* s = run.engine().CreateObject("s")->AddComponent<Stepper>();
    EXPECT_FALSE(s->StartCoroutine(s->RealWait(0))) << "it ended at once, so nothing is left running";
    EXPECT_EQ(s->steps, (std::vector<std::string>{"begin", "end"}));
}

TEST(Routines, DeactivationStopsRoutinesAndStartingOnAnInactiveObjectIsRefused) {
    HeadlessRunner run;
    GameObject* o = run.engine().CreateObject("s");
    auto* s = o->AddComponent<Stepper>();
    auto h = s->StartCoroutine(s->Frames(10));
    // One "frame" from the start and one from each of the two frames make the 3 entries counted
    // below.
    run.RunFrames(2);
    o->SetActive(false);
    run.RunFrames(20);
    EXPECT_EQ(s->steps.size(), 3u);
    EXPECT_FALSE(run.engine().routines().Running(h.id));
    // The handle is empty and the body does not run either: had its first step run, the later
    // count of 3 would be 4.
    EXPECT_FALSE(s->StartCoroutine(s->Frames(1)));
    s->StopCoroutine(h);  // stopping a finished handle does nothing
    o->SetActive(true);
    run.RunFrames(2);
    EXPECT_EQ(s->steps.size(), 3u) << "a stopped routine does not come back with its object";
}

TEST(Routines, OneFrameWaitsRunWhileFrozenAndChildRoutinesRunToTheirEnd) {
    HeadlessRunner run;
    auto* s = run.engine().CreateObject("s")->AddComponent<Stepper>();
    run.engine().SetTimeScale(0);
    s->StartCoroutine(s->Parent());
    EXPECT_EQ(s->steps, std::vector<std::string>{"child"});
    run.RunFrames(3);
    EXPECT_EQ(s->steps, (std::vector<std::string>{"child", "child end", "parent end"}));
}

TEST(Routines, StopByHandleAlsoStopsTheAwaitedChild) {
    HeadlessRunner run;
    auto* s = run.engine().CreateObject("s")->AddComponent<Stepper>();
    auto h = s->StartCoroutine(s->Parent());
    // Stopped before a frame has run, while the parent waits for a child that is itself waiting. A
    // child left behind would write "child end" in the frames that follow.
    s->StopCoroutine(h);
    run.RunFrames(3);
    EXPECT_EQ(s->steps, std::vector<std::string>{"child"});
    EXPECT_EQ(run.engine().routines().size(), 0u);
}

TEST(Routines, StoppingAllOfAnOwnersRoutinesLeavesOtherOwnersRunning) {
    HeadlessRunner run;
    auto* a = run.engine().CreateObject("a")->AddComponent<Stepper>();
    auto* b = run.engine().CreateObject("b")->AddComponent<Stepper>();
    a->StartCoroutine(a->Frames(5));
    b->StartCoroutine(b->Frames(5));
    a->StartCoroutine(a->Parent());
    a->StopAllCoroutines();
    EXPECT_EQ(run.engine().routines().size(), 1u) << "a's two, and the child its parent waited for, are gone";
    // Stopping everything does not bar the owner from starting anew: this routine adds the last
    // "frame" and the "done" to a's list.
    a->StartCoroutine(a->Frames(1));
    b->StopAllCoroutines();
    run.RunFrames(3);
    EXPECT_EQ(a->steps, (std::vector<std::string>{"frame", "child", "frame", "done"}));
    EXPECT_EQ(b->steps, std::vector<std::string>{"frame"});
    EXPECT_EQ(run.engine().routines().size(), 0u);
}

TEST(Clocks, GameTimeFollowsTheScaleAndRealTimeDoesNot) {
    HeadlessRunner run;
    run.engine().SetTimeScale(2);
    run.RunFrames(60);
    // 60 frames of 1/60 s make 1 s of real time, and twice that in game time. The tolerance is
    // there for the rounding of 60 additions.
    EXPECT_NEAR(run.engine().gameTime(), 2.0, 1e-9);
    EXPECT_NEAR(run.engine().realTime(), 1.0, 1e-9);
    EXPECT_FLOAT_EQ(run.engine().deltaTime(), 2.0f / 60);
    run.engine().SetTimeScale(0);
    run.RunFrame();
    EXPECT_EQ(run.engine().deltaTime(), 0.0f);
}

}  // namespace
