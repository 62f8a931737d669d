/*
 * Feeds hand-made holdings to CampaignBooks and checks which rule, if any, it reports as broken.
 * Two tests call Reward with the holdings before and after a grant, first within one day and then
 * across two. The last books a whole day, from StartDay through a match and a spend to CloseDay,
 * which gets the save's entries. Each case uses new books, so a fault found in one cannot show in
 * the next.
 */
#include <gtest/gtest.h>

#include "bots/campaign_books.h"

namespace {

using Items = std::array<int, 8>;

Holdings Hold(int gcoin, Items items = {}) { return Holdings{gcoin, items}; }

struct RewardCase {
    const char* name;
    int due;          // Gcoin the reward should pay
    int paid;         // Gcoin it did pay
    Items itemsDue, itemsPaid;
    // A short payment expects kGcoinRule even when the thing missing is an item, as in the last
    // row.
    const char* rule;  // nullptr: the books hold
};

// A reward is checked against what it should have paid: more is a second grant, less a loss.
TEST(CampaignBooks, ARewardPaysWhatItOwesNoMoreNoLess) {
    const Items oneMine{1}, twoMines{2};
    const RewardCase cases[] = {
        {"paid as due", 200, 200, {}, {}, nullptr},
        {"paid twice", 200, 400, {}, {}, CampaignBooks::kOnceRule},
        {"paid short", 200, 100, {}, {}, CampaignBooks::kGcoinRule},
        {"items paid twice", 0, 0, oneMine, twoMines, CampaignBooks::kOnceRule},
        {"items not paid", 0, 0, oneMine, {}, CampaignBooks::kGcoinRule},
    };
    for (const RewardCase& c : cases) {
        SCOPED_TRACE(c.name);
        CampaignBooks books;
        books.StartDay(Hold(1000));
        // The holdings before match StartDay's 1000, so only the payment can be at fault. Paid
        // twice goes from 1000 to 1400 with 200 due.
        books.Reward("daily", "of calendar day 1", c.due, c.itemsDue, Hold(1000), Hold(1000 + c.paid, c.itemsPaid));
        if (!c.rule) {
            // The detail is read only if the check fails, so an empty fault is not dereferenced
            // here.
            EXPECT_FALSE(books.fault().has_value()) << books.fault()->detail;
            continue;
        }
        ASSERT_TRUE(books.fault().has_value());
        EXPECT_EQ(books.fault()->rule, c.rule);
        EXPECT_NE(books.fault()->detail.find("daily reward of calendar day 1"), std::string::npos) << books.fault()->detail;
    }
}

TEST(CampaignBooks, TheSameRewardGrantedOnAnotherDayBreaksTheOnceRule) {
    CampaignBooks books;
    books.StartDay(Hold(0));
    books.Reward("giftcode", "\"WELCOME\"", 300, {}, Hold(0), Hold(300));
    books.StartDay(Hold(300));
    EXPECT_FALSE(books.fault().has_value());
    // This grant pays exactly the 300 due, so the amount alone looks right. The books must
    // remember kind and key past StartDay to catch it.
    books.Reward("giftcode", "\"WELCOME\"", 300, {}, Hold(300), Hold(600));
    ASSERT_TRUE(books.fault().has_value());
    EXPECT_EQ(books.fault()->rule, CampaignBooks::kOnceRule);
    EXPECT_NE(books.fault()->detail.find("granted again"), std::string::npos);
}

struct DayCase {
    const char* name;
    std::vector<engine::PrefEntry> save;
    const char* rule;
};

// The day's end: the save read again must hold the start plus grants minus spends, and only keys the
// game knows.
TEST(CampaignBooks, TheDaysEndComparesTheSaveWithTheBooks) {
    const DayCase cases[] = {
        {"as booked", {{"Coin", 1300}, {"item1", 2}}, nullptr},
        {"Gcoin from nowhere", {{"Coin", 1400}, {"item1", 2}}, CampaignBooks::kGcoinRule},
        {"an item lost", {{"Coin", 1300}, {"item1", 1}}, CampaignBooks::kItemRule},
        {"a stray key", {{"Coin", 1300}, {"item1", 2}, {"CoinBackup", 5}}, CampaignBooks::kKeyRule},
    };
    for (const DayCase& c : cases) {
        SCOPED_TRACE(c.name);
        CampaignBooks books;
        books.StartDay(Hold(1000, Items{1}));
        books.Match(500, Items{2}, Items{1});
        // Gcoin: 1000 + 500 - 200 = 1300. Item1: 1 + 2 gained - 1 used = 2. The first row's save
        // holds just these.
        books.Spend("upgrade", 200, {}, Hold(1500, Items{2}), Hold(1300, Items{2}));
        books.CloseDay(c.save);
        if (!c.rule) {
            EXPECT_FALSE(books.fault().has_value()) << books.fault()->detail;
            continue;
        }
        ASSERT_TRUE(books.fault().has_value());
        EXPECT_EQ(books.fault()->rule, c.rule) << books.fault()->detail;
    }
}

}  // namespace
