/*
 * Plays the menu's timed gift from the first claim through its countdown, with the local clock
 * replaced by a fixed time. A claim pays 300 coins and starts an eight-hour wait, a watched video
 * cuts that wait, and a saved target too far ahead of the clock hides the gift and raises a
 * warning. The view updates its text at intervals, so the tests run past one interval before they
 * read it.
 */
#include <gtest/gtest.h>

#include "menu/menu_canvas.h"
#include "menu/timed_gift_view.h"
#include "menu_fixture.h"
#include "platform/house_ads.h"
#include "platform/local_clock.h"
#include "rewards/timed_gift.h"

namespace {

using engine::LocalDateTime;

// The menu's timed gift over a scripted clock, pressed as a player would.
class TimedGiftMenu : public MenuFixture {
protected:
    // Clock and ad networks are set through static calls and would carry over into later tests.
    // They are reset after the base class has taken the menu down.
    void TearDown() override {
        MenuFixture::TearDown();
        engine::LocalClock::Set(std::nullopt);
        engine::UseAdsNetworks(nullptr);
    }
    MenuRun& Open(const LocalDateTime& now) {
        // The clock has to be set before the menu starts, or the gift would first see the real
        // time.
        engine::LocalClock::Set(now);
        Set("MapMax", 3);
        MenuRun& menu = Start();
        EXPECT_TRUE(menu.OpenMapSelect());
        EXPECT_TRUE(menu.RunUntil([&] { return GiftObject() && GiftObject()->activeInHierarchy(); }, 120));
        Refresh(menu);
        return menu;
    }
    static engine::GameObject* GiftObject() { return engine::Engine::Get().FindByName("Gift"); }
    static TimedGift& Gift() { return *GiftObject()->GetComponent<TimedGift>(); }
    static std::string Countdown() { return GiftObject()->GetComponent<TimedGiftView>()->txtTime->text; }
    // The extra tenth of a second carries the run past the refresh moment instead of just up to
    // it.
    static void Refresh(MenuRun& menu) { menu.run().AdvanceSeconds(TimedGiftView::kRefreshSeconds + 0.1); }
    static void TapGift(MenuRun& menu) {
        ASSERT_TRUE(menu.Tap(*GiftObject()));
        menu.run().RunFrames(2);
    }
};

TEST_F(TimedGiftMenu, AReadyGiftPaysThroughTheCoinDisplayAndStartsItsCountdown) {
    MenuRun& menu = Open({2026, 3, 10, 9, 0, 0});
    EXPECT_TRUE(Gift().readyMark->activeSelf()) << "a first gift is ready at once";
    TapGift(menu);
    EXPECT_EQ(Get("Coin", 0), 300);
    EXPECT_EQ(MenuCanvas::instance->txtCoin->text, "300");
    Refresh(menu);
    // Running frames does not move the scripted clock, so the full eight hours are still left.
    EXPECT_EQ(Countdown(), "08:00:00");
    EXPECT_FALSE(Gift().readyMark->activeSelf());
    TapGift(menu);
    EXPECT_EQ(Get("Coin", 0), 300) << "a waiting gift without a video pays nothing";
}

TEST_F(TimedGiftMenu, AWatchedVideoTakesTwoHoursOffTheWait) {
    engine::UseAdsNetworks(engine::HouseAdsNetworks(engine::AdsAnswer::fill));
    MenuRun& menu = Open({2026, 3, 10, 9, 0, 0});
    TapGift(menu);
    // The tap before this took the first gift and began the wait. The gift can be tapped again
    // when a video is ready, and that second tap plays it.
    ASSERT_TRUE(menu.RunUntil([] { return Gift().tappable; }, 300)) << "offered once a video has loaded";
    EXPECT_TRUE(Gift().readyMark->activeSelf());
    TapGift(menu);
    menu.run().AdvanceSeconds(engine::HouseAds::kVideoSeconds + 1);
    Refresh(menu);
    // Eight hours less the two for the video, with the clock still at 09:00.
    EXPECT_EQ(Countdown(), "06:00:00");
    EXPECT_EQ(Get("Coin", 0), 300) << "the video shortens the wait and pays nothing itself";
}

TEST_F(TimedGiftMenu, AClockSetBackHidesTheGiftAndWarnsOnceUntilOk) {
    engine::LocalClock::Set(LocalDateTime{2026, 3, 10, 9, 0, 0});
    Set("MapMax", 3);
    Set("year" + std::string("timeTarget123432"), 2026);
    Set("month" + std::string("timeTarget123432"), 3);
    // The saved target falls on 11 March, at least 15 hours after the clock's 09:00 on the 10th,
    // which is further off than an eight-hour wait reaches.
    Set("date" + std::string("timeTarget123432"), 11);
    // Open() is no use here: it waits for an active gift, and this one stays hidden.
    MenuRun& menu = Start();
    ASSERT_TRUE(menu.RunToMenu());
    Refresh(menu);
    engine::GameObject* canvas = engine::Engine::Get().FindByName("CanvasMenu");
    engine::GameObject* warning = canvas->Find("PopupHack");
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(Get("DisplayPobupWarring", 0), 1);
    EXPECT_TRUE(warning->activeInHierarchy());
    EXPECT_EQ(Get("PlayerHack", 0), 1);
    ASSERT_TRUE(menu.Tap(*warning->Find("Body")->Find("btnOk")));
    menu.run().RunFrames(2);
    EXPECT_FALSE(warning->activeSelf());
    // Looked up through its parents, because a search of the engine by name does not find hidden
    // objects.
    EXPECT_FALSE(canvas->Find("btnControl")->Find("Gift")->activeSelf()) << "the gift stays hidden";
    Refresh(menu);
    EXPECT_FALSE(warning->activeSelf()) << "warned once";
}

}  // namespace
