/*
 * Drives the timed gift on a scripted clock over an in-memory store, calling its methods directly
 * instead of waiting for frames. Gift() builds the engine and the component on first use, so a
 * test can set the clock and the saved values before the gift exists. The tests cover the length
 * and the cap of a wait, the video's shortening, a clock set back, the Gcoin doubling and the
 * stored first play. Clock, store and GameData::xGcoin are shared by the process, and TearDown
 * puts them back.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/headless/headless_runner.h"
#include "platform/local_clock.h"
#include "platform/memory_settings_store.h"
#include "platform/player_prefs.h"
#include "progress/game_data.h"
#include "progress/inventory.h"
#include "rewards/timed_gift.h"

namespace {

using engine::LocalClock;
using engine::LocalDateTime;
using engine::PlayerPrefs;

// A returning player's gift on a scripted clock.
class TimedGiftClock : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::Use(std::make_shared<engine::MemorySettingsStore>());
        // Marks a returning player; the test of a new player overwrites it with 1 before its first
        // call of Gift().
        PlayerPrefs::SetInt("MapMax", 5);
        At({2026, 3, 10, 9, 0, 0});
    }
    void TearDown() override {
        runner.reset();
        LocalClock::Set(std::nullopt);
        PlayerPrefs::Use(nullptr);
        GameData::xGcoin = 1;
    }
    static void At(const LocalDateTime& moment) { LocalClock::Set(moment); }
    // After runner.reset() the next call builds a new gift, while the saved values stay in the
    // store. The gift and warning pointers are valid only as long as that runner lives.
    TimedGift& Gift() {
        if (!runner) {
            runner = std::make_unique<engine::HeadlessRunner>();
            gift = runner->engine().CreateObject("Gift")->AddComponent<TimedGift>();
            warning = runner->engine().CreateObject("PopupHack");
            warning->SetActive(false);
            gift->clockWarning = warning;
            gift->gcoinReward = 50;
        }
        return *gift;
    }

    std::unique_ptr<engine::HeadlessRunner> runner;
    TimedGift* gift = nullptr;
    engine::GameObject* warning = nullptr;
};

TEST_F(TimedGiftClock, AFullWaitIsEightHoursThenTheGiftPaysOnce) {
    // -9999 asks for the full wait: set at 09:00, it ends at 17:00.
    Gift().NextTimeTarget(-9999);
    Gift().DisplayTextTimeRemain();
    EXPECT_EQ(Gift().countdownText, "08:00:00");
    EXPECT_FALSE(Gift().tappable);
    At({2026, 3, 10, 16, 59, 59});
    Gift().DisplayTextTimeRemain();
    EXPECT_EQ(Gift().countdownText, "00:00:01");
    At({2026, 3, 10, 17, 0, 0});
    Gift().DisplayTextTimeRemain();
    EXPECT_TRUE(Gift().tappable);
    EXPECT_EQ(Gift().countdownText, "");
    Gift().OnMouseDown();
    EXPECT_EQ(Inventory::GetCoin(), 50);
    Gift().OnMouseDown();
    EXPECT_EQ(Inventory::GetCoin(), 50) << "the next wait has started";
    // Eight hours from 17:00 would run into the next day, so the wait is cut at 23:59:59.
    EXPECT_EQ(Gift().countdownText, "06:59:59") << "a new wait ends at the day's end";
}

TEST_F(TimedGiftClock, AVideoTakesTwoHoursOffAndAWaitNeverPassesTheDaysEnd) {
    // Five hours less the video's two leaves exactly three, as the clock does not move. The
    // one-hour wait further down stays whole.
    Gift().NextTimeTarget(5);
    Gift().DecreaseTimeWait();
    TimedGift::Remaining r = Gift().GetTimeRemain();
    EXPECT_EQ(std::make_tuple(r.hours, r.minutes, r.seconds), std::make_tuple(3, 0, 0));
    Gift().NextTimeTarget(1);
    Gift().DecreaseTimeWait();
    r = Gift().GetTimeRemain();
    EXPECT_EQ(r.hours, 1) << "with two hours or less no video shortens it";

    // A full wait from 20:30 would end at 04:30; cut at 23:59:59 it leaves 03:29:59.
    At({2026, 3, 10, 20, 30, 0});
    Gift().NextTimeTarget(-9999);
    r = Gift().GetTimeRemain();
    EXPECT_EQ(std::make_tuple(r.hours, r.minutes, r.seconds), std::make_tuple(3, 29, 59));
}

TEST_F(TimedGiftClock, AClockSetBackWarnsOnceAndGrantsNothing) {
    Gift().NextTimeTarget(-9999);
    // The clock now stands before the moment the wait was set, which must count as tampering and
    // not as a longer wait.
    At({2026, 3, 9, 23, 0, 0});
    Gift().DisplayTextTimeRemain();
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerHack"), 1);
    EXPECT_TRUE(warning->activeSelf());
    EXPECT_FALSE(Gift().gameObject()->activeSelf());
    // Hiding the warning by hand shows whether another reading in the same episode would bring it
    // up again.
    warning->SetActive(false);
    Gift().GetTimeRemain();
    EXPECT_FALSE(warning->activeSelf()) << "shown once per episode";
    Gift().OnMouseDown();
    EXPECT_EQ(Inventory::GetCoin(), 0);

    // An hour after the wait was set the clock is plausible again, and a single reading clears
    // both saved flags.
    At({2026, 3, 10, 10, 0, 0});
    Gift().GetTimeRemain();
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerHack"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("DisplayPobupWarring"), 0);
}

TEST_F(TimedGiftClock, TheGcoinDoublingCountsDaysNotDatesAndAppliesOnce) {
    struct Case {
        LocalDateTime firstPlay, now;
        bool doubled;
    };
    // The limit is 48 full hours since the first play: from January 31 10:00, February 2 09:59:59
    // is one second short and 10:00:00 is enough.
    const Case cases[] = {
        {{2026, 1, 31, 10, 0, 0}, {2026, 2, 1, 10, 0, 0}, false},  // one day across a month end
        {{2026, 1, 31, 10, 0, 0}, {2026, 2, 2, 9, 59, 59}, false},
        {{2026, 1, 31, 10, 0, 0}, {2026, 2, 2, 10, 0, 0}, true},
        {{2025, 12, 31, 23, 0, 0}, {2026, 1, 1, 8, 0, 0}, false},  // across a year end
        {{2026, 3, 1, 8, 0, 0}, {2026, 3, 3, 8, 0, 0}, true},
        {{2026, 3, 5, 8, 0, 0}, {2026, 3, 1, 8, 0, 0}, false},  // a first play in the future
    };
    for (const Case& c : cases) {
        // Each case needs a gift that has not doubled yet, and the first play must be stored
        // before that gift is built.
        runner.reset();
        const auto& f = c.firstPlay;
        for (const auto& [name, value] : {std::pair<const char*, int>{"year", f.year}, {"month", f.month},
                                          {"date", f.day}, {"hour", f.hour}, {"minute", f.minute}, {"second", f.second}})
            PlayerPrefs::SetInt(std::string(name) + "str_idTimeSetEvent", value);
        At(c.now);
        Gift().SetXGcoin(1);
        EXPECT_EQ(GameData::xGcoin, c.doubled ? 2 : 1) << c.now.month << "/" << c.now.day;
        // Both outcomes meet at 2 here: without the doubling the argument is taken as it is, and
        // after it a second doubling would give 4.
        Gift().SetXGcoin(2);
        EXPECT_EQ(GameData::xGcoin, 2) << "the doubling applies once";
    }
}

TEST_F(TimedGiftClock, ANewPlayersGiftIsHiddenAndTheFirstPlayIsStored) {
    // Must come before the first Gift(), since the component is created there and hides itself for
    // a new player.
    PlayerPrefs::SetInt("MapMax", 1);
    EXPECT_FALSE(Gift().gameObject()->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("datestr_idTimeSetEvent"), 10);
    EXPECT_EQ(PlayerPrefs::GetInt("hourstr_idTimeSetEvent"), 9);
}

}  // namespace
