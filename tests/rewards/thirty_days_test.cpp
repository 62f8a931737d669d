/*
 * Plays thirty scripted days through the menu and balances the books at the end. Each day starts a
 * new menu on the same store, claims the daily gift if it can, plays two matches and claims the
 * finished quests. Rewards are noted in expected just before the tap that claims them, and stock
 * changes during matches are gathered in fromMatches. Whatever the stocks gained beyond the
 * matches must equal expected, slot by slot, so a double, missing or stray grant shows up.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>

#include "../menu/menu_fixture.h"
#include "bots/menu_player.h"
#include "bots/reference_bot.h"
#include "menu/menu_canvas.h"
#include "platform/local_clock.h"
#include "platform/temp_dir.h"
#include "progress/inventory.h"
#include "rewards/daily_gift.h"
#include "rewards/daily_quests_popup.h"
#include "rewards/quest_card.h"

namespace {

constexpr int kDays = 30;
// Each match of the short map has 2 x 14 = 28 enemies, so two matches offer 56 kills against the
// quest's 50.
constexpr int kMatchesPerDay = 2;
// Upper limit of 43,200 frames for one match; one that is still running then fails the assertion
// in PlayMatch.
constexpr int kMatchFrames = 60 * 60 * 12;

// Map 1 in two waves of fourteen: two matches still pass the kill quest's 50, in a fraction of the
// frames of the full eight waves.
constexpr const char* kShortMap1Waves = R"({"waves": [{"entries": [{"kind": 1, "count": 14, "spacing": 0.8}]},
                                                      {"entries": [{"kind": 1, "count": 14, "spacing": 0.8}]}]})";

using Stocks = std::array<int, 9>;  // Gcoin, then item1..item8

Stocks Now() {
    Stocks s{Inventory::GetCoin()};
    // Slot 0 is Gcoin, so the item with ItemButtons value k lands in slot k + 1.
    for (int k = 0; k < 8; ++k) s[static_cast<std::size_t>(k) + 1] = Inventory::GetNumberItem(static_cast<ItemButtons>(k));
    return s;
}

// Adds sign * (a - b) to each slot: with +1 it books the gain from b to a, and with -1 and an
// empty b it takes a away.
void Add(Stocks& into, const Stocks& a, const Stocks& b, int sign) {
    for (std::size_t i = 0; i < into.size(); ++i) into[i] += sign * (a[i] - b[i]);
}

// The kind's numeric value is used directly as the slot, so RewardKind has to keep the order of
// Stocks: Gcoin at 0, then the items.
void Add(Stocks& into, RewardKind kind, int amount) { into[static_cast<std::size_t>(kind)] += amount; }

// A month of play on one save, one start of the game a day, by touches only: the daily gift claimed,
// two matches of map 1, the finished quests claimed. Matches pay Gcoin of their own; what the menu
// granted besides is exactly what the calendar and the claimed quests say.
class ThirtyDays : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // The content is copied so that the shortened map replaces only the copy's file. The
        // unnamed stream below closes at the end of its statement, so the waves are on disk before
        // a menu reads them.
        std::filesystem::copy(FindContentDir(), content_.path(), std::filesystem::copy_options::recursive);
        std::ofstream(content_ / "waves/map01.json") << kShortMap1Waves;
    }
    void TearDown() override {
        MenuFixture::TearDown();
        engine::LocalClock::Set(std::nullopt);
    }
    // A failed assertion here returns only from Press, not from the test that called it. The
    // thirty frames give the menu time to react before the next tap.
    void Press(engine::GameObject& o) {
        ASSERT_TRUE(menu_->Tap(o)) << o.name() << " is on screen";
        menu_->run().RunFrames(30);
    }
    void PlayMatch() {
        MenuPlayer player(std::make_unique<ReferenceBot>(), 1, Difficulty::normal);
        ASSERT_TRUE(menu_->RunUntil(
            [&] {
                // The player acts from inside the stop condition, once per check. The loop also
                // ends on a reported problem, which the assertion after it tells apart from a
                // finished match.
                player.BeforeFrame(menu_->run());
                return player.done() || !player.problem().empty();
            },
            kMatchFrames));
        ASSERT_TRUE(player.problem().empty()) << player.problem();
    }
    void StartTheGame() {
        menu_ = std::make_unique<MenuRun>(store_, content_.path());
        ASSERT_TRUE(menu_->OpenMapSelect());
    }
    TempDir content_;
};

TEST_F(ThirtyDays, EveryGrantOfTheMenuIsACalendarDayOrAClaimedQuest) {
    Stocks expected{}, granted{}, fromMatches{};
    int giftClaims = 0, playQuestClaims = 0, killQuestClaims = 0;
    const Stocks start = Now();
    for (int day = 0; day < kDays; ++day) {
        SCOPED_TRACE("day " + std::to_string(day + 1));
        // Days 0 to 27 are April 1 to 28; day 28 gives month 4 + 1 and date 1 + 0, so the last two
        // days are May 1 and 2. The clock thus skips April 29 and 30, and the counts below must
        // hold across that gap.
        engine::LocalClock::Set(engine::LocalDateTime{2027, 4 + day / 28, 1 + day % 28, 9, 0, 0});
        // The previous day's menu is destroyed before another one opens on the same store.
        menu_.reset();
        ASSERT_NO_FATAL_FAILURE(StartTheGame());
        DailyGift& gift = *MenuCanvas::instance->dailyGiftUI;
        Press(*MenuCanvas::instance->btnControl->Find("btnDailyGift"));
        if (gift.btnClaim->interactable) {
            // The index and reward are read before the tap, so a claim that moves CurIndex cannot
            // change which day is booked.
            const int index = DailyGift::CurIndex();
            Add(expected, gift.dailyData.days[static_cast<std::size_t>(index)].kind,
                gift.dailyData.days[static_cast<std::size_t>(index)].value);
            Press(*gift.btnClaim->gameObject());
            ++giftClaims;
        }
        Press(*gift.btnClose->gameObject());
        ASSERT_FALSE(PopupBase::AnyShown()) << "the daily gift closed";
        for (int m = 0; m < kMatchesPerDay; ++m) {
            // The snapshots surround only the match, so items used up in it count as well as Gcoin
            // earned.
            const Stocks before = Now();
            PlayMatch();
            Add(fromMatches, Now(), before, 1);
        }
        DailyQuestsPopup& quests = *MenuCanvas::instance->UIQuest;
        Press(*MenuCanvas::instance->btnControl->Find("btnDailyQuest"));
        for (int i = 0; i < quests.gridAchievement->childCount(); ++i) {
            QuestCard& card = *quests.gridAchievement->GetChild(i)->GetComponent<QuestCard>();
            if (!card.claimable()) continue;
            Add(expected, card.rewardKind, card.value[0]);
            if (card.kind == QuestKind::PlayGame) ++playQuestClaims;
            if (card.kind == QuestKind::KillEnemy) ++killQuestClaims;
            Press(*card.btnClaim->gameObject());
            EXPECT_FALSE(card.claimable()) << "paid once";
        }
        Press(*quests.btnClose->gameObject());
    }
    // granted becomes (end - start) - fromMatches. If Gcoin rose by 700 in all and by 500 during
    // matches, 200 must be explained by claims.
    Add(granted, Now(), start, 1);
    Add(granted, fromMatches, Stocks{}, -1);
    EXPECT_EQ(granted, expected);
    const auto& calendar = MenuCanvas::instance->dailyGiftUI->dailyData.days;
    EXPECT_EQ(giftClaims, static_cast<int>(calendar.size())) << "one claim a day until the calendar ran out";
    EXPECT_EQ(playQuestClaims, kDays) << "two matches a day finish the match quest every day";
    EXPECT_EQ(killQuestClaims, kDays) << "and the kill quest";
}

}  // namespace
