/*
 * Checks the engine's timed calls: the order in which they run, how cancelling and rescheduling
 * affect calls due at the same moment, and who owns a call. The fixture runs a headless engine
 * with two callers, a and b, that refer to each other and append to one shared log. A test
 * schedules calls, advances game time and compares the log, so both the order and the number of
 * entries matter. The parameterized cases all follow this pattern, each bringing its own schedule
 * and expected log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/headless/headless_runner.h"

using engine::CallKey;
using engine::GameObject;
using engine::HeadlessRunner;

namespace {

// Shared by every caller so that the order between different objects is visible. SetUp clears it,
// since it outlives each test.
std::vector<std::string> g_log;

// Calls that write what they did to the shared log, some of them acting on another caller.
struct Caller : engine::Behaviour<Caller> {
    std::string label;
    // Must be set before either CancelOthers method runs; the fixture links a and b to each other.
    Caller* other = nullptr;

    void Note(const std::string& what) const { g_log.push_back(label + ":" + what); }
    void First() { Note("first"); }
    void Second() { Note("second"); }
    void CancelOthersSecond() {
        Note("cancel other's second");
        other->CancelInvoke(&Caller::Second);
    }
    void CancelOthersFirst() {
        Note("cancel other's first");
        other->CancelInvoke(&Caller::First);
    }
    void CancelAllOfMine() {
        Note("cancel all mine");
        CancelInvoke();
    }
    void ScheduleSecondNow() {
        Note("schedule second");
        // A zero delay makes the call due at once, while the current run is still working through
        // its calls.
        Invoke(&Caller::Second, 0);
    }
    void CancelAndScheduleSecondAgain() {
        Note("reschedule second");
        // Dropping the pending turn first leaves one call waiting, due 0.25 s from now; without
        // this the old turn would run as well.
        CancelInvoke(&Caller::Second);
        Invoke(&Caller::Second, 0.25f);
    }
};

// Schedules a call on another component of its object while the object is being destroyed, after
// that component's calls were cancelled.
struct LateScheduler : engine::Behaviour<LateScheduler> {
    Caller* sibling = nullptr;
    void OnDestroy() override { sibling->Invoke(&Caller::First, 0); }
};

class TimedCallsTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_log.clear();
        a = Make("a");
        b = Make("b");
        a->other = b;
        b->other = a;
    }
    Caller* Make(const std::string& label) {
        auto* c = run.engine().CreateObject(label)->AddComponent<Caller>();
        c->label = label;
        return c;
    }

    // Frames of 1/64 s keep game time exact, so calls due at the same moment tie.
    HeadlessRunner run{{}, 1.0 / 64};
    Caller* a = nullptr;
    Caller* b = nullptr;
};

TEST_F(TimedCallsTest, TiesRunInSchedulingOrderAndARepeatTakesItsTurnWhenRequeued) {
    a->InvokeRepeating(&Caller::First, 0.25f, 0.25f);
    b->Invoke(&Caller::First, 0.5f);
    a->Invoke(&Caller::Second, 0.5f);
    // Goes past the tie at 0.5 s but stops short of the repeat's next turn at 0.75 s.
    run.AdvanceSeconds(0.55);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:first", "b:first", "a:second", "a:first"}))
        << "the repeat of a:first was queued for 0.5 s when it ran at 0.25 s, after the others";
}

struct SameRunCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    std::function<void(Caller& a, Caller& b)> schedule;
    std::vector<std::string> log;
};

class CallsDueTogether : public TimedCallsTest, public ::testing::WithParamInterface<SameRunCase> {};

// Every call here is due at 0.25 s, or, when repeating, every 0.25 s; the run lasts 0.8 s.
TEST_P(CallsDueTogether, SeeWhatEarlierCallsOfTheSameRunDid) {
    GetParam().schedule(*a, *b);
    // Long enough for turns at 0.25, 0.5 and 0.75 s, so a repeat that wrongly survived its cancel
    // would leave extra entries in the log.
    run.AdvanceSeconds(0.8);
    EXPECT_EQ(g_log, GetParam().log);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CallsDueTogether,
    ::testing::Values(
        SameRunCase{"CancelledByAnEarlierOne",
                    [](Caller& a, Caller& b) {
                        // Scheduled first, so it runs first at 0.25 s and removes b's call, which
                        // is already due in the same run.
                        a.Invoke(&Caller::CancelOthersSecond, 0.25f);
                        b.Invoke(&Caller::Second, 0.25f);
                    },
                    {"a:cancel other's second"}},
        SameRunCase{"RepeatCancelledByAnEarlierOne",
                    [](Caller& a, Caller& b) {
                        a.Invoke(&Caller::CancelOthersFirst, 0.25f);
                        b.InvokeRepeating(&Caller::First, 0.25f, 0.25f);
                    },
                    {"a:cancel other's first"}},
        SameRunCase{"RepeatCancelledByALaterOneAfterItsFirstTurn",
                    [](Caller& a, Caller& b) {
                        // Here the repeat is queued first and gets its turn at 0.25 s before the
                        // cancel, which must then stop those at 0.5 and 0.75 s.
                        b.InvokeRepeating(&Caller::First, 0.25f, 0.25f);
                        a.Invoke(&Caller::CancelOthersFirst, 0.25f);
                    },
                    {"b:first", "a:cancel other's first"}},
        SameRunCase{"RepeatCancelsAllOfItsOwnerItselfIncluded",
                    [](Caller& a, Caller&) {
                        // The repeat cancels itself while running, so it must not be queued again,
                        // and a's other call due at the same moment goes with it.
                        a.InvokeRepeating(&Caller::CancelAllOfMine, 0.25f, 0.25f);
                        a.Invoke(&Caller::Second, 0.25f);
                    },
                    {"a:cancel all mine"}},
        SameRunCase{"ScheduledDueNowRunsInTheSameRunAfterThoseAlreadyDue",
                    [](Caller& a, Caller& b) {
                        // The new call is due immediately but queues behind b's, which was already
                        // waiting, giving "b:first" before "a:second".
                        a.Invoke(&Caller::ScheduleSecondNow, 0.25f);
                        b.Invoke(&Caller::First, 0.25f);
                    },
                    {"a:schedule second", "b:first", "a:second"}},
        SameRunCase{"CancelledAndScheduledAgainTakesOnlyTheNewTurn",
                    [](Caller& a, Caller& b) {
                        b.Invoke(&Caller::First, 0.25f);
                        // Its replacement is made at 0.25 s with a 0.25 s delay and so is due at
                        // 0.5 s too; a cancel that missed this one would show as a second
                        // "a:second".
                        a.Invoke(&Caller::Second, 0.5f);
                        a.Invoke(&Caller::CancelAndScheduleSecondAgain, 0.25f);
                    },
                    {"b:first", "a:reschedule second", "a:second"}}),
    [](const ::testing::TestParamInfo<SameRunCase>& info) { return info.param.name; });

TEST_F(TimedCallsTest, NamedClosuresAreTheirOwnByNameAndNumber) {
    // Holds only the pointer, which stays valid because the callers pass string literals.
    auto note = [](const char* what) { return [what] { g_log.push_back(what); }; };
    a->Invoke(CallKey::Named("hide", 1), note("hide 1"), 0.25f);
    a->Invoke(CallKey::Named("hide", 2), note("hide 2"), 0.25f);
    a->Invoke(CallKey::Named("show", 1), note("show 1"), 0.25f);
    b->Invoke(CallKey::Named("hide", 1), note("b hide 1"), 0.25f);
    a->Invoke(&Caller::First, 0.25f);
    // Owner, name and number must all match: a's "hide" 2 and b's "hide" 1 both stay.
    a->CancelInvoke(CallKey::Named("hide", 1));
    EXPECT_FALSE(a->IsInvoking(CallKey::Named("hide", 1)));
    EXPECT_TRUE(a->IsInvoking(CallKey::Named("hide", 2)));
    EXPECT_TRUE(b->IsInvoking(CallKey::Named("hide", 1)));
    // A call made through a method pointer is not found under a name, even one that resembles the
    // method's.
    EXPECT_FALSE(a->IsInvoking(CallKey::Named("first")));
    run.AdvanceSeconds(0.3);
    EXPECT_EQ(g_log, (std::vector<std::string>{"hide 2", "show 1", "b hide 1", "a:first"}));
}

TEST_F(TimedCallsTest, ManyCancelledCallsLeaveTheOthersInDueOrder) {
    constexpr int kCalls = 600;
    std::vector<int> ran;
    std::vector<int>* out = &ran;
    for (int i = 0; i < kCalls; ++i) {
        // Due times out of order, in steps of a frame and a half.
        const int place = (i * 7) % kCalls;
        // 7 and 600 share no factor, so each place from 0 to 599 comes up once and no two calls
        // tie. Call 86, for example, gets 602 % 600 = 2 and is due at 0.05 s.
        a->Invoke(CallKey::Named("n", static_cast<std::uint64_t>(i)), [out, place] { out->push_back(place); },
                  0.025f * static_cast<float>(place));
    }
    for (int i = 0; i < kCalls; ++i)
        if (i % 3 != 0) a->CancelInvoke(CallKey::Named("n", static_cast<std::uint64_t>(i)));
    // Keeping every third call leaves 200 of 600. No frame has run yet, so cancelled calls must
    // leave the count at once.
    EXPECT_EQ(run.engine().timers().size(), static_cast<std::size_t>(kCalls / 3));
    // 15.1 s in all, past the latest possible due time of 599 * 0.025 = 14.975 s.
    run.AdvanceSeconds(0.025 * kCalls + 0.1);
    std::vector<int> expected;
    for (int i = 0; i < kCalls; i += 3) expected.push_back((i * 7) % kCalls);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(ran, expected);
    EXPECT_EQ(run.engine().timers().size(), 0u);
}

TEST_F(TimedCallsTest, CallsSecondsAheadTakeTheirTurnsAmongTheNearOnes) {
    a->InvokeRepeating(&Caller::First, 1, 1);
    b->Invoke(&Caller::First, 6);
    b->Invoke(&Caller::Second, 6);
    a->Invoke(&Caller::Second, 8);
    // The repeat has run at 1, 2 and 3 s. The next advance ends at 6.1 s, adding its turns at 4, 5
    // and 6 s and b's two calls.
    run.AdvanceSeconds(3.1);
    a->CancelInvoke(&Caller::Second);
    run.AdvanceSeconds(3.0);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:first", "a:first", "a:first", "a:first", "a:first", "b:first",
                                               "b:second", "a:first"}))
        << "b's calls, queued first, go before the repeat due with them";
    a->CancelInvoke();
    g_log.clear();
    run.AdvanceSeconds(3.0);
    EXPECT_TRUE(g_log.empty()) << "a's cancelled call at 8 s stays cancelled";
    // The delay counts from now, about 9.1 s, so the call is due near 49.1 s: the first advance
    // stops just short of it and the second goes just past.
    b->Invoke(&Caller::Second, 40);
    run.AdvanceSeconds(39.9);
    EXPECT_TRUE(g_log.empty());
    run.AdvanceSeconds(0.2);
    EXPECT_EQ(g_log, std::vector<std::string>{"b:second"});
}

TEST_F(TimedCallsTest, AnOwnerThatCancelledEverythingKeepsNoneOfTheNextOwnersCalls) {
    a->Invoke(&Caller::First, 0.25f);
    a->CancelInvoke();
    b->Invoke(&Caller::First, 0.25f);
    EXPECT_FALSE(a->IsInvoking(&Caller::First));
    EXPECT_TRUE(b->IsInvoking(&Caller::First));
    // With nothing of its own left, a cancels again; this must do nothing to the call b has queued
    // since.
    a->CancelInvoke();
    EXPECT_TRUE(b->IsInvoking(&Caller::First)) << "a's cancel does not reach the calls of b";
    // Cancelling everything does not bar an owner from scheduling again; this call runs after b's
    // because it was queued later.
    a->Invoke(&Caller::Second, 0.25f);
    run.AdvanceSeconds(0.3);
    EXPECT_EQ(g_log, (std::vector<std::string>{"b:first", "a:second"}));
}

TEST_F(TimedCallsTest, ACallScheduledOnADyingObjectAfterItsCancelIsDropped) {
    GameObject* dying = run.engine().CreateObject("dying");
    auto* caller = dying->AddComponent<Caller>();
    caller->label = "dying";
    dying->AddComponent<LateScheduler>()->sibling = caller;
    b->Invoke(&Caller::First, 0.25f);
    run.engine().Destroy(dying);
    // The object is destroyed during this frame, and its LateScheduler then queues a call on the
    // dying caller.
    run.RunFrame();
    EXPECT_EQ(run.engine().timers().size(), 2u) << "the late call waits, and b's";
    // The late call comes due here and is discarded without running, so only b's remains and
    // "dying:first" never reaches the log.
    run.RunFrame();
    EXPECT_EQ(run.engine().timers().size(), 1u);
    // Shows that scheduling still works after the drop: this call runs ahead of b's, which has
    // been waiting longer but is due later.
    a->Invoke(&Caller::Second, 0);
    run.AdvanceSeconds(0.3);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:second", "b:first"}));
}

}  // namespace
