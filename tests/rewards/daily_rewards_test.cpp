/*
 * Plays the daily gift, the daily quests, two rating prompts and the settings popup on a scripted
 * clock. Visit sets the date and restarts the menu on the same save; the tests then press buttons
 * or post events and compare stocks, texts, dots and stored keys. Gift payments are compared as
 * vectors of nine numbers, Gcoin first and the eight item stocks after it, so an unexpected change
 * in another stock fails too. Some tests write stored keys before a Visit, to begin from a late
 * day or from damaged records.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../menu/menu_fixture.h"
#include "menu/menu_canvas.h"
#include "platform/system_shell.h"
#include "platform/engine.h"
#include "platform/game_clock.h"
#include "platform/local_clock.h"
#include "platform/log.h"
#include "progress/inventory.h"
#include "rewards/daily_gift.h"
#include "rewards/daily_quests_popup.h"
#include "rewards/quest_card.h"
#include "rewards/rate_prompt.h"
#include "rewards/rate_us.h"
#include "rewards/settings_popup.h"
#include "scenes/reward_popups.h"

namespace {

using engine::LocalDateTime;

// Midday of a date; the calendar only looks at the date.
LocalDateTime Date(int month, int day) { return {2027, month, day, 12, 0, 0}; }

// The menu run on a scripted clock; each Visit is a fresh start of the game on the same save.
class DailyRewards : public MenuFixture {
protected:
    // The clock is released after the menu is gone, so the menu never sees the date jump while it
    // shuts down.
    void TearDown() override {
        MenuFixture::TearDown();
        engine::LocalClock::Set(std::nullopt);
    }
    // The clock is set before the menu starts, because the dots are worked out at start and
    // several tests read them straight afterwards.
    void Visit(LocalDateTime at) {
        engine::LocalClock::Set(at);
        menu_.reset();
        ASSERT_TRUE(Start().RunToMenu());
    }
    static DailyGift& Gift() { return *MenuCanvas::instance->dailyGiftUI; }
    static DailyQuestsPopup& Quests() { return *MenuCanvas::instance->UIQuest; }
    static bool GiftDot() { return Gift().dot->activeSelf(); }
    static bool QuestDot() { return Quests().dot->activeSelf(); }
    // Opens the popup and claims through its button; the Gcoin and item1..item8 stocks it added.
    std::vector<int> Claim() {
        OpenPopup(Gift());
        const std::vector<int> before = Stocks();
        // The press is sent even when the button is disabled. A refused claim therefore shows as
        // nine zeros, while a first day that pays 200 gives 200 followed by eight zeros.
        Gift().btnClaim->OnMouseDown();
        std::vector<int> added = Stocks();
        for (std::size_t i = 0; i < added.size(); ++i) added[i] -= before[i];
        return added;
    }
    void OpenPopup(PopupBase& popup) {
        // The popup may already be up, for example after OnClickDailyGift in the calendar test.
        // The frames run in either case, so the caller gets a settled popup.
        if (!popup.isShown()) popup.Show();
        menu_->run().RunFrames(30);
    }
    static std::vector<int> Stocks() {
        std::vector<int> s{Inventory::GetCoin()};
        // Relies on the ItemButtons values running from 0 to 7. Item k lands at index k + 1,
        // because index 0 holds the Gcoin.
        for (int k = 0; k < 8; ++k) s.push_back(Inventory::GetNumberItem(static_cast<ItemButtons>(k)));
        return s;
    }
    static void Post(QuestKind kind, int times = 1) {
        for (int i = 0; i < times; ++i) EventDispatcher::instance->PostEvent(EventID::Achievement, kind);
    }
    static QuestCard& Card(int i) { return *Quests().gridAchievement->GetChild(i)->GetComponent<QuestCard>(); }
};

// The other eight entries stay 0, so a comparison also proves that no item was paid.
std::vector<int> Coins(int n) {
    std::vector<int> v(9, 0);
    v[0] = n;
    return v;
}
// The item counts from 1, as index 0 is the Gcoin. Items(3, 2) gives 2 at index 3 and 0 elsewhere.
std::vector<int> Items(int item, int n) {
    std::vector<int> v(9, 0);
    v[static_cast<std::size_t>(item)] = n;
    return v;
}
const std::vector<int> kNothing(9, 0);

// One start of the game on a date: whether the dot and the button offer a claim, what a press of
// the claim button pays and which day is current afterwards.
struct GiftStep {
    // Used as trace text in failure messages and not as a test name, so spaces are fine.
    const char* what;
    LocalDateTime date;
    bool claimable;
    // The gain from this one claim, not the total in stock.
    std::vector<int> paid;
    // Counts from 0 and stays on the claimed day: after day 1 is paid it is still 0, and it moves
    // to 1 on the next date.
    int indexAfter;
};

class DailyGiftCalendar : public DailyRewards, public ::testing::WithParamInterface<std::vector<GiftStep>> {};

// The steps of one case share a save, so each starts from what the step before it left. The button
// state is read before Claim, since Claim itself changes it.
TEST_P(DailyGiftCalendar, OneClaimPerCalendarDateInDayOrder) {
    for (const GiftStep& step : GetParam()) {
        SCOPED_TRACE(step.what);
        Visit(step.date);
        EXPECT_EQ(GiftDot(), step.claimable) << "the dot is right before the popup was ever opened";
        MenuCanvas::instance->OnClickDailyGift();
        menu_->run().RunFrames(30);
        EXPECT_EQ(Gift().btnClaim->interactable, step.claimable);
        EXPECT_EQ(Claim(), step.paid);
        EXPECT_FALSE(Gift().btnClaim->interactable);
        EXPECT_FALSE(GiftDot());
        EXPECT_EQ(DailyGift::CurIndex(), step.indexAfter);
    }
}

// Missed dates neither skip nor reset gift days: after March 1, a claim on March 9 pays day 2. A
// date counts as new when it differs from the last claim, not when it is later, so going from
// March 5 back to March 4 opens day 2.
INSTANTIATE_TEST_SUITE_P(
    ScriptedClock, DailyGiftCalendar,
    ::testing::Values(
        std::vector<GiftStep>{{"day 1 on a fresh save", Date(3, 1), true, Coins(200), 0},
                              {"the same date again", Date(3, 1), false, kNothing, 0},
                              {"the next date", Date(3, 2), true, Items(1, 2), 1},
                              {"a restart on that date", Date(3, 2), false, kNothing, 1}},
        std::vector<GiftStep>{{"day 1", Date(3, 1), true, Coins(200), 0},
                              {"a week skipped", Date(3, 9), true, Items(1, 2), 1},
                              {"later that day", Date(3, 9), false, kNothing, 1},
                              {"the day after", Date(3, 10), true, Coins(300), 2}},
        std::vector<GiftStep>{{"day 1", Date(3, 5), true, Coins(200), 0},
                              {"the clock set back a day is a new day", Date(3, 4), true, Items(1, 2), 1},
                              {"and forward again", Date(3, 5), true, Coins(300), 2}}));

TEST_F(DailyRewards, AfterTheLastDayNothingCanBeClaimedEver) {
    // This first start serves to read how many days the gift content has, so the test keeps
    // working when the list grows.
    Visit(Date(3, 1));
    const int days = static_cast<int>(Gift().dailyData.days.size());
    std::string all = "{\"Items\":[";
    // Marks all days but the last as claimed. With three days the list would hold 1, 1 and 0, with
    // a comma before each entry except the first.
    for (int i = 0; i < days; ++i) all += std::string(i ? "," : "") + (i < days - 1 ? "{\"Claimed\":1}" : "{\"Claimed\":0}");
    Set("DRCurIndex", days - 1);
    store_->Set("DailyRewardInfor", all + "]}");
    // The last claim is dated the day before the visit, written as month, day and year without
    // leading zeros, so that March 1 counts as a new date.
    store_->Set("DRCurDay", std::string("2/28/2027"));
    Visit(Date(3, 1));
    ASSERT_TRUE(GiftDot()) << "the last day is open";
    EXPECT_EQ(Claim(), Coins(2000));
    // February 1 lies before the last claim. The calendar would normally take it as a new day, but
    // after the last day it must stay closed as well, and the index must not wrap to 0.
    for (const LocalDateTime later : {Date(3, 2), Date(4, 1), Date(2, 1), Date(12, 31)}) {
        Visit(later);
        EXPECT_FALSE(GiftDot());
        EXPECT_EQ(Claim(), kNothing);
        EXPECT_EQ(DailyGift::CurIndex(), days - 1);
    }
}

// Damaged records never stop the menu: they are set aside with a log line and the calendar goes on
// from the day index and the date of the last claim.
struct DamagedRecords {
    const char* text;
};

class DailyGiftDamage : public DailyRewards, public ::testing::WithParamInterface<DamagedRecords> {};

TEST_P(DailyGiftDamage, StoredTextThatIsNotADayListIsSetAside) {
    std::vector<std::string> lines;
    // The sink holds a reference to the local list, so it has to be replaced before the test
    // returns. Lines logged after ToStderr are not counted.
    engine::Log::SetSink([&](bool, const std::string& line) { lines.push_back(line); });
    // Index 2 with a last claim on March 1 makes day 3 the current one when the menu starts on
    // March 2.
    Set("DRCurIndex", 2);
    store_->Set("DRCurDay", std::string("3/1/2027"));
    store_->Set("DailyRewardInfor", std::string(GetParam().text));
    Visit(Date(3, 2));
    engine::Log::ToStderr();
    // The line must begin with this text and appear once, so a second report of the same damage
    // would fail.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("daily gift: the stored days are not a day list") == 0; }),
              1);
    // The rejected text is kept unchanged under a second key, so nothing the player had stored is
    // lost.
    EXPECT_EQ(std::get<std::string>(*store_->Get("DailyRewardInforRejected")), GetParam().text);
    EXPECT_TRUE(GiftDot()) << "day 3 was not claimed on this date";
    // With the records gone, index 2 is taken as not yet claimed. This claim therefore pays day 3
    // and does not move on to day 4, which waits for the next date.
    EXPECT_EQ(Claim(), Coins(300));
    Visit(Date(3, 3));
    EXPECT_EQ(Claim(), Items(3, 2)) << "day 4 follows, from records written afresh";
}

// The texts cover a list cut off in the middle, plain words, a string where a number belongs, a
// number too large for a 32-bit int, and valid JSON of the wrong shape.
INSTANTIATE_TEST_SUITE_P(Texts, DailyGiftDamage,
                         ::testing::Values(DamagedRecords{"{\"Items\":[{\"Claimed\":1},"}, DamagedRecords{"not json at all"},
                                           DamagedRecords{"{\"Items\":[{\"Claimed\":\"yes\"}]}"},
                                           DamagedRecords{"{\"Items\":[{\"Claimed\":1e12}]}"},
                                           DamagedRecords{"[1,2,3]"}));

TEST_F(DailyRewards, QuestProgressFromKillsAndWinsStopsAtTheTargetAndPaysOnce) {
    Visit(Date(3, 1));
    EXPECT_FALSE(QuestDot());
    Post(QuestKind::KillEnemy, 25);
    // No frames run before the card is read, so showing the popup must fill the cards by itself.
    // The bar stands at 25 / 50 = 0.5.
    Quests().Show();
    EXPECT_EQ(Card(0).txtCount->text, "25/50");
    EXPECT_FLOAT_EQ(Card(0).slider->fillAmount, 0.5f);
    EXPECT_FALSE(Card(0).claimable());
    // 25 + 40 would be 65, but the counter is capped at 50.
    Post(QuestKind::KillEnemy, 40);
    Post(QuestKind::NewLevel);
    Post(QuestKind::PlayGame);
    EXPECT_EQ(DailyQuestsPopup::GetCurrentValue(QuestKind::KillEnemy), 50) << "stops at the target";
    Visit(Date(3, 1));
    EXPECT_TRUE(QuestDot()) << "the dot is right at menu start";
    EXPECT_TRUE(Card(0).claimable());
    EXPECT_TRUE(Card(2).claimable()) << "the first win of a map";
    EXPECT_FALSE(Card(1).claimable()) << "one match of two";
    OpenPopup(Quests());
    const int coins = Inventory::GetCoin();
    Card(0).btnClaim->OnMouseDown();
    Card(0).btnClaim->OnMouseDown();
    // Calls the handler directly, past the button. The refusal to pay twice has to sit in the
    // claim itself and not just in a disabled button.
    Card(0).OnClickClaim();
    EXPECT_EQ(Inventory::GetCoin(), coins + 150) << "paid once";
    const int item1 = Inventory::GetNumberItem(ItemButtons::item1);
    Card(2).btnClaim->OnMouseDown();
    EXPECT_EQ(Inventory::GetNumberItem(ItemButtons::item1), item1 + 2);
    // The match quest is still open at one of two, and an unfinished quest does not light the dot.
    EXPECT_FALSE(QuestDot());
    Visit(Date(3, 1));
    EXPECT_FALSE(Card(0).claimable()) << "claimed stays claimed across a restart";
}

TEST_F(DailyRewards, ThreeCompleteQuestsAdvanceTheAllQuestOnTheNextEvent) {
    Visit(Date(3, 1));
    Post(QuestKind::KillEnemy, 50);
    Post(QuestKind::PlayGame, 2);
    // Two complete quests are not enough. The NewLevel event below completes the third and
    // advances the All counter within the same post.
    EXPECT_EQ(DailyQuestsPopup::GetCurrentValue(QuestKind::All), 0);
    Post(QuestKind::NewLevel);
    EXPECT_EQ(DailyQuestsPopup::GetCurrentValue(QuestKind::All), 1) << "the third complete quest's event";
    Post(QuestKind::KillEnemy);
    EXPECT_EQ(DailyQuestsPopup::GetCurrentValue(QuestKind::All), 1) << "stops at its target";
}

TEST_F(DailyRewards, MenuVisitsInOneRunKeepOneProgressListener) {
    Visit(Date(3, 1));
    for (int i = 0; i < 3; ++i) {
        // Registers again on a popup that is already listening. If each call added a listener, the
        // single kill below would count four times.
        MenuCanvas::instance->UIQuest->Register();
        // The condition is never true, so the run goes on until its limit and returns false. It is
        // a way to let the menu run between registrations.
        ASSERT_TRUE(menu_->run().RunUntil([] { return false; }, 2) == false);
    }
    Post(QuestKind::KillEnemy);
    EXPECT_EQ(DailyQuestsPopup::GetCurrentValue(QuestKind::KillEnemy), 1);
}

// Quests start again on a new date, and what is done on that date counts for it even when the
// quest popup was not opened first.
TEST_F(DailyRewards, ANewDateResetsTheQuestsWithoutLosingItsOwnProgress) {
    Visit(Date(3, 1));
    Post(QuestKind::KillEnemy, 50);
    OpenPopup(Quests());
    Card(0).btnClaim->OnMouseDown();
    Post(QuestKind::PlayGame);
    // The date changes with no restart, so the next event has to notice it. The 50 old kills are
    // dropped before the 7 new ones count, giving 7 and not a capped 50.
    engine::LocalClock::Set(Date(3, 2));
    Post(QuestKind::KillEnemy, 7);
    EXPECT_EQ(DailyQuestsPopup::GetCurrentIndex(QuestKind::KillEnemy), 0) << "the claim of yesterday is gone";
    EXPECT_EQ(DailyQuestsPopup::GetCurrentValue(QuestKind::PlayGame), 0);
    Visit(Date(3, 2));
    // The restart falls on the same new date and must not reset the quests a second time.
    Quests().Show();
    EXPECT_EQ(Card(0).txtCount->text, "7/50") << "kills of the new date before the popup was opened";
    EXPECT_EQ(DailyQuestsPopup::CurDay(), engine::GameClock::Today());
}

TEST_F(DailyRewards, RateUsComesOnEveryThirdWinUntilRated) {
    Visit(Date(3, 1));
    engine::GameObject* o = menu_->engine().CreateObject("RateUs");
    auto* rate = o->AddComponent<RateUs>();
    // The prompt is supplied by hand here, so no builder is needed. It starts inactive, as the
    // first win must not find it shown.
    rate->prompt = menu_->engine().CreateObject("RatePrompt");
    rate->prompt->SetActive(false);
    // A refusal sets the count back to 1 and not to 0. The first prompt comes on the third win and
    // later ones after two more wins each, here on wins 5 and 7.
    const std::vector<bool> shownAfterWin{false, false, true, false, true, false, true, false};
    for (std::size_t win = 0; win < shownAfterWin.size(); ++win) {
        rate->CheckRate();
        EXPECT_EQ(rate->shown(), shownAfterWin[win]) << "win " << win + 1;
        if (rate->shown()) rate->OnClickNo();
    }
    rate->CheckRate();
    rate->CheckRate();
    rate->OnClickRate();
    EXPECT_TRUE(rate->shown()) << "rate leaves the prompt up";
    ASSERT_FALSE(engine::RecordedShellRequests().openedUrls.empty());
    EXPECT_EQ(engine::RecordedShellRequests().openedUrls.back(), "https://play.google.com/store/apps/details?id=com.roadguard.game");
    rate->OnClickNo();
    // Six more wins would bring the prompt back if the rating had not ended it, and nothing in
    // this loop would dismiss it.
    for (int i = 0; i < 6; ++i) rate->CheckRate();
    EXPECT_FALSE(rate->shown());
    EXPECT_EQ(Get("RateUsData", 0), 0) << "the other prompt's keys are untouched";
}

// Show acts as a request here: it counts its calls and opens the prompt on the fourth and the
// eighth.
TEST_F(DailyRewards, RatePromptComesOnEveryFourthCall) {
    Visit(Date(3, 1));
    engine::GameObject* o = menu_->engine().CreateObject("RateUI");
    auto* prompt = o->AddComponent<RatePrompt>();
    o->SetActive(false);
    for (int call = 1; call <= 8; ++call) {
        prompt->Show();
        EXPECT_EQ(prompt->isShown(), call == 4 || call == 8) << "call " << call;
        if (prompt->isShown()) prompt->Hide();
        menu_->run().RunFrames(20);
    }
    prompt->Show();
    prompt->Show();
    prompt->Show();
    prompt->Show();
    // Rating closes this prompt, unlike RateUs, which stays up until it is dismissed. The stored 1
    // then keeps it silent through eight more calls, two full rounds of four.
    prompt->OnClickRate();
    EXPECT_EQ(Get("RateUsData", 0), 1);
    menu_->run().RunFrames(20);
    for (int i = 0; i < 8; ++i) prompt->Show();
    EXPECT_FALSE(prompt->isShown());
}

TEST_F(DailyRewards, PopupsOpenAndCloseInRealTimeAndHoldTheBoardBack) {
    Visit(Date(3, 1));
    PopupBase* popups[] = {MenuCanvas::instance->dailyGiftUI.get(), MenuCanvas::instance->UIQuest.get(),
                           MenuCanvas::instance->UISetting.get()};
    for (PopupBase* popup : popups) {
        popup->Show();
        EXPECT_TRUE(PopupBase::AnyShown());
        menu_->run().RunFrames(30);
        EXPECT_FLOAT_EQ(popup->content->localScale().x, 1);
        // Hide and Show follow each other with no frame between them. The end of the interrupted
        // closing must not switch off the popup that was just shown again.
        popup->Hide();
        popup->Show();
        menu_->run().RunFrames(30);
        EXPECT_TRUE(popup->gameObject()->activeSelf()) << "shown last";
        EXPECT_FLOAT_EQ(popup->content->localScale().x, 1);
        popup->Hide();
        menu_->run().RunFrames(30);
        EXPECT_FALSE(popup->gameObject()->activeSelf());
        // The shown state is shared by all popups, so each one has to be fully closed before the
        // loop turns to the next.
        EXPECT_FALSE(PopupBase::AnyShown());
    }
}

TEST_F(DailyRewards, TheSoundSwitchTurnsTheSoundOffAndSaysSo) {
    Visit(Date(3, 1));
    auto& settings = *MenuCanvas::instance->UISetting;
    settings.Show();
    EXPECT_EQ(settings.txtSound->text, "Sound On");
    settings.OnClickSound(*settings.txtSound);
    EXPECT_EQ(settings.txtSound->text, "Sound Off");
    // The default passed here is the opposite of the expected value, so a key that was never
    // written would fail. The check for 1 below uses 0 in the same way.
    EXPECT_EQ(Get("SoundNormal", 1), 0);
    settings.OnClickSound(*settings.txtSound);
    EXPECT_EQ(settings.txtSound->text, "Sound On");
    EXPECT_EQ(Get("SoundNormal", 0), 1);
}

}  // namespace

namespace {

TEST_F(DailyRewards, TheMatchsRatePromptIsMadeWhenFirstNeededAndAnswersTouches) {
    Visit(Date(3, 1));
    auto* rate = menu_->engine().CreateObject("RateUs")->AddComponent<RateUs>();
    // The builder is handed over in place of a finished prompt, so CheckRate can put off making
    // it.
    rate->buildPrompt = BuildRateUsPrompt;
    rate->CheckRate();
    rate->CheckRate();
    EXPECT_FALSE(rate->prompt) << "nothing is made before the third win";
    rate->CheckRate();
    menu_->run().RunFrames(30);
    ASSERT_TRUE(rate->shown());
    // Goes through touch input and not through the click handler, so the prompt built on demand
    // must also be reachable by a finger.
    ASSERT_TRUE(menu_->Tap(*rate->prompt->Find("RateUsContent")->Find("btnNo")));
    menu_->run().RunFrames(30);
    EXPECT_FALSE(rate->shown());
    EXPECT_FALSE(rate->prompt->activeSelf());
    // The refusal leaves 1 in the count, so the next prompt is two wins away.
    EXPECT_EQ(RateUs::CountRate(), 1);
}

}  // namespace

namespace {

// Walks the tree depth first and takes a parent's button before those of its children. It does not
// look at the active state, so buttons on hidden objects are collected too. The pointers stay
// owned by their objects.
void CollectButtons(engine::GameObject& o, std::vector<engine::Button*>& out) {
    if (auto* b = o.GetComponent<engine::Button>()) out.push_back(b);
    for (int i = 0; i < o.childCount(); ++i) CollectButtons(*o.GetChild(i), out);
}

// Erasing the save is for developers (and `roadguard prefs reset --yes`): every button of the menu
// canvas and its popups, pressed with its popup open, leaves the save there.
TEST_F(DailyRewards, NoButtonOfTheMenuErasesTheSave) {
    // A marker value written before the menu starts. It reads as 0 once the save is erased.
    Set("MapMax", 5);
    Visit(Date(3, 1));
    MenuCanvas& canvas = *MenuCanvas::instance;
    PopupBase* popups[] = {canvas.dailyGiftUI.get(), canvas.UIQuest.get(), canvas.UISetting.get()};
    for (PopupBase* popup : popups) {
        popup->Show();
        menu_->run().RunFrames(2);
    }
    std::vector<engine::Button*> buttons;
    CollectButtons(*canvas.gameObject(), buttons);
    // Guards against an empty or nearly empty list, with which the loop below would pass without
    // testing much.
    ASSERT_GE(buttons.size(), 8u);
    for (engine::Button* b : buttons) {
        // A disabled button could ignore the press and hide what its handler does, so each one is
        // enabled first. The marker is read after each press, so a failure names the button that
        // caused it.
        b->interactable = true;
        b->OnMouseDown();
        EXPECT_EQ(Get("MapMax", 0), 5) << b->gameObject()->name();
    }
}

}  // namespace
