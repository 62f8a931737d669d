/*
 * Exercises small gameplay helpers: dates stored as integers, layout for wider screens, buttons
 * brought to the front, and waits on real and on game time. Tests replace the shared static state
 * they depend on, namely the settings store, the clock override and the screen size. The engine
 * tests step a headless runner by frames or seconds and check just before and just after the
 * moment something is due.
 */
#include <gtest/gtest.h>

#include "gameplay_ui/anchor_points.h"
#include "gameplay_ui/buttons_in_front.h"
#include "gameplay_ui/coroutine_util.h"
#include "gameplay_ui/stored_date_time.h"
#include "platform/headless/headless_runner.h"
#include "platform/local_clock.h"
#include "platform/memory_settings_store.h"
#include "platform/player_prefs.h"
#include "platform/screen.h"
#include "progress/extension.h"

namespace {

TEST(StoredDateTimeRecord, StoresSixIntegersAndReadsMissingAsZero) {
    engine::PlayerPrefs::Use(std::make_shared<engine::MemorySettingsStore>());
    StoredDateTime("Gift", 2026, 12, 23, 9, 30, 5);
    const StoredDateTime back("Gift");
    EXPECT_EQ(back.year, 2026);
    EXPECT_EQ(back.second, 5);
    // The part's name comes before the record's name in the key: minute + Gift.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("minuteGift"), 30);
    const StoredDateTime missing("Nothing");
    EXPECT_EQ(missing.year, 0);
    EXPECT_EQ(missing.hour, 0);
}

TEST(StoredDateTimeRecord, NowReadsTheLocalClock) {
    engine::LocalClock::Set(engine::LocalDateTime{2027, 1, 31, 23, 59, 58});
    const StoredDateTime now;
    // Ending the override before the checks shows that the values were taken at construction, and
    // leaves no fixed clock behind for later tests.
    engine::LocalClock::Set(std::nullopt);
    EXPECT_EQ(now.date, 31);
    EXPECT_EQ(now.minute, 59);
}

struct AnchorCase {
    int type;
    engine::Vector3 position, scale;
};

TEST(AnchorPointsLayout, AdaptsToAWiderScreen) {
    engine::Screen::width = 1708;  // twice as wide as the design for the same height: k = 2
    engine::Screen::height = 480;
    // The x that types 2 to 5 measure from. At x = 30 the offset is 1.20889: type 2 doubles it to
    // reach 31.20889, while type 3 halves it and adds 0.2 to reach 29.59556. Type 5 also lowers y
    // by half of 4.48, from 1 to -1.24.
    const float d = 28.79111f;
    const AnchorCase cases[] = {
        {0, {30, 1, 0}, {2, 1, 1}},
        {1, {30, 1, 0}, {2, 2, 1}},
        {2, {2 * (30 - d) + d, 1, 0}, {1, 1, 1}},
        {3, {(30 - d) / 2 + d + 0.2f, 1, 0}, {1, 1, 1}},
        {4, {2 * (30 - d) + d, 1, 0}, {2, 2, 1}},
        {5, {2 * (30 - d) + d, 1 + (4.48f - 2 * 4.48f) * 0.5f, 0}, {2, 2, 1}},
        {6, {30, 1, 0}, {1, 1, 1}},
    };
    for (const auto& c : cases) {
        engine::HeadlessRunner run;
        engine::GameObject* o = run.engine().CreateObject("anchored");
        o->SetLocalPosition({30, 1, 0});
        // The type has to be set before the frame below, which applies the layout.
        o->AddComponent<AnchorPoints>()->typeAnchor = c.type;
        run.RunFrame();
        EXPECT_NEAR(o->localPosition().x, c.position.x, 1e-4) << "type " << c.type;
        EXPECT_NEAR(o->localPosition().y, c.position.y, 1e-4) << "type " << c.type;
        EXPECT_NEAR(o->localScale().x, c.scale.x, 1e-5) << "type " << c.type;
        EXPECT_NEAR(o->localScale().y, c.scale.y, 1e-5) << "type " << c.type;
    }
    // Screen is static, so the width goes back to the design's 854 for whatever runs next.
    engine::Screen::width = 854;
}

TEST(ButtonsInFrontLayout, MovesButtonsUnderItselfToTheFrontAfterAFifthOfASecond) {
    engine::HeadlessRunner run;
    engine::GameObject* holder = run.engine().CreateObject("holder");
    engine::GameObject* b = run.engine().CreateObject("button");
    b->SetPosition({3, 4, 0});
    holder->AddComponent<ButtonsInFront>()->button.push_back(b);
    // 0.15 s falls short of the fifth of a second and 0.25 s lies past it, so the two checks
    // bracket the move.
    run.AdvanceSeconds(0.15);
    EXPECT_EQ(b->parent(), nullptr);
    run.AdvanceSeconds(0.1);
    EXPECT_EQ(b->parent(), holder);
    EXPECT_EQ(b->position(), (engine::Vector3{3, 4, -20}));
}

struct Waiter : engine::Behaviour<Waiter> {
    bool done = false;
    engine::Routine Wait() {
        co_await CoroutineUtil::WaitForRealSeconds(0.5f);
        done = true;
    }
};

TEST(RealTimeWait, EndsOnTimeWhileTheGameIsFrozen) {
    engine::HeadlessRunner run;
    auto* w = run.engine().CreateObject("w")->AddComponent<Waiter>();
    run.engine().SetTimeScale(0);
    w->StartCoroutine(w->Wait());
    // Half a second is 30 frames of 1/60 s: the wait is still pending after 29 and ends on the
    // 30th, although game time stands still.
    run.RunFrames(29);
    EXPECT_FALSE(w->done);
    run.RunFrame();
    EXPECT_TRUE(w->done);
}

}  // namespace

namespace {

TEST(DelayMethod, RunsAfterGameTimeAndEndsWithItsComponent) {
    engine::HeadlessRunner run;
    engine::GameObject* owner = run.engine().CreateObject("owner");
    auto* w = owner->AddComponent<Waiter>();
    int calls = 0;
    Extension::StartDelayMethod(*w, 0.5f, [&] { ++calls; });
    // Two equal delays on one component both run; the second does not replace the first.
    Extension::StartDelayMethod(*w, 0.5f, [&] { ++calls; });
    run.AdvanceSeconds(0.45);
    EXPECT_EQ(calls, 0);
    run.AdvanceSeconds(0.1);
    EXPECT_EQ(calls, 2);
    Extension::StartDelayMethod(*w, 0.5f, [&] { ++calls; });
    // The third delay is still pending here, so the count stays at 2 only if destroying the owner
    // cancels it.
    run.engine().Destroy(owner);
    run.AdvanceSeconds(1);
    EXPECT_EQ(calls, 2);
}

}  // namespace
