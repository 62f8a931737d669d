/*
 * Runs the menu against a saved game and checks the achievements view, the quests popup and the
 * settings popup. Most tests start the menu with Visit, then post quest events to the dispatcher
 * or press buttons, and read card texts, dots, stocks and stored keys back. The view and the
 * quests popup draw from one set of counters, so a change made through one must appear in the
 * other. The restore tests put their own store behind Purchaser before the menu starts, and that
 * choice is undone in TearDown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../menu/menu_fixture.h"
#include "menu/menu_canvas.h"
#include "platform/engine.h"
#include "platform/local_clock.h"
#include "platform/local_purchase_service.h"
#include "platform/system_shell.h"
#include "progress/inventory.h"
#include "rewards/achievements_panel.h"
#include "rewards/daily_quests_popup.h"
#include "rewards/quest_card.h"
#include "rewards/settings_popup.h"
#include "shop/purchaser.h"

namespace {

// The quests as content/quests.json lists them.
enum Row { Kills = 0, Matches = 1, NewMap = 2, Videos = 3, AllQuests = 4 };

class Achievements : public MenuFixture {
protected:
    // The clock is pinned to one midday so the date cannot change under the daily counters during
    // a test. The record of shell requests is emptied because the store page test compares the
    // whole list of opened pages.
    void SetUp() override {
        MenuFixture::SetUp();
        engine::LocalClock::Set(engine::LocalDateTime{2027, 3, 1, 12, 0, 0});
        engine::ClearRecordedShellRequests();
    }
    // The menu goes first, while its clock and store are still in place. Both settings are global
    // and would otherwise carry over into the next test.
    void TearDown() override {
        MenuFixture::TearDown();
        engine::LocalClock::Set(std::nullopt);
        Purchaser::UseService(nullptr);
    }
    // Dropping the old menu before starting another on the same save makes a second call act as a
    // restart. A failed ASSERT leaves just this helper, so the calling test still runs on.
    void Visit() {
        menu_.reset();
        ASSERT_TRUE(Start().RunToMenu());
    }
    // Looked up through the canvas on each call, so it follows the new menu after a Visit. A
    // reference kept from before a Visit would not.
    static AchievementsPanel& Panel() { return *MenuCanvas::instance->UIAchievement; }
    static QuestCard& Card(engine::GameObject& grid, int i) { return *grid.GetChild(i)->GetComponent<QuestCard>(); }
    static QuestCard& ViewCard(int i) { return Card(*Panel().gridAchievement, i); }
    static QuestCard& QuestsCard(int i) { return Card(*MenuCanvas::instance->UIQuest->gridAchievement, i); }
    // Sends separate events, so a counter approaches and passes its target one step at a time.
    static void Post(QuestKind kind, int times) {
        for (int i = 0; i < times; ++i) EventDispatcher::instance->PostEvent(EventID::Achievement, kind);
    }
    // Popups count as shown until their closing ends; none may stay open past its test.
    void CloseSettings() {
        MenuCanvas::instance->UISetting->OnClickClose();
        menu_->run().RunFrames(30);
    }
    void Open() {
        MenuCanvas::instance->OnClickAchievement();
        menu_->run().RunFrames(30);
    }
};

// Events posted while the view is open: it redraws from the counters the daily quests keep.
struct ProgressCase {
    // Becomes part of the generated test name, so it must be unique in its list and hold no
    // spaces.
    const char* what;
    QuestKind kind;
    int events;
    Row row;
    const char* text;
    bool claimable;
};

class AchievementProgress : public Achievements, public ::testing::WithParamInterface<ProgressCase> {};

// The view is opened before the events are posted, so the card has to change through the event and
// not through a redraw on opening. One quest moves per case, which is why the dot must equal that
// quest's claimable state.
TEST_P(AchievementProgress, TheViewShowsTheSharedCountersAsTheyMove) {
    const ProgressCase& c = GetParam();
    Visit();
    Open();
    Post(c.kind, c.events);
    EXPECT_EQ(ViewCard(c.row).txtCount->text, c.text);
    EXPECT_EQ(ViewCard(c.row).claimable(), c.claimable);
    EXPECT_FALSE(ViewCard(c.row).isDailyQuest);
    EXPECT_EQ(Panel().dot->activeSelf(), c.claimable);
    Panel().Hide();
}

// The cases lie on both sides of a target: 25 kills read 25/50, while 60 are capped and read
// 50/50. Four videos of five leave the claim closed and the fifth opens it.
INSTANTIATE_TEST_SUITE_P(
    Events, AchievementProgress,
    ::testing::Values(ProgressCase{"HalfTheKills", QuestKind::KillEnemy, 25, Kills, "25/50", false},
                      ProgressCase{"AllTheKillsAndMore", QuestKind::KillEnemy, 60, Kills, "50/50", true},
                      ProgressCase{"FourVideos", QuestKind::WatchVideo5, 4, Videos, "4/5", false},
                      ProgressCase{"FiveVideos", QuestKind::WatchVideo5, 5, Videos, "5/5", true},
                      ProgressCase{"OneMatchOfTwo", QuestKind::PlayGame, 1, Matches, "1/2", false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Achievements, AClaimInTheViewPaysOnceAndClosesTheQuestInBothPanels) {
    Visit();
    Post(QuestKind::KillEnemy, 50);
    Visit();  // a restart between the progress and the claim
    EXPECT_TRUE(Panel().dot->activeSelf()) << "the dot is right at menu start, before the view was opened";
    EXPECT_TRUE(MenuCanvas::instance->UIQuest->dot->activeSelf()) << "both panels read one counter";
    Open();
    const int before = Inventory::GetCoin();
    // No frame runs between the presses, so the second and third arrive before a later redraw
    // could disable the button. The stock must still rise by 150 and not by 450.
    for (int press = 0; press < 3; ++press) ViewCard(Kills).btnClaim->OnMouseDown();
    EXPECT_EQ(Inventory::GetCoin(), before + 150);
    EXPECT_FALSE(ViewCard(Kills).claimable());
    EXPECT_FALSE(Panel().dot->activeSelf());
    MenuCanvas::instance->OnClickDailyQuest();
    menu_->run().RunFrames(30);
    EXPECT_FALSE(QuestsCard(Kills).claimable()) << "claimed in the view, claimed in the quests popup";
    // A claim closes the quest but leaves its counter at the target, so the text does not fall
    // back to 0/50.
    EXPECT_EQ(QuestsCard(Kills).txtCount->text, "50/50");
    MenuCanvas::instance->UIQuest->Hide();
    menu_->run().RunFrames(30);
}

TEST_F(Achievements, OpensSidewaysInRealTimeHoldsTheBoardAndCloses) {
    ASSERT_TRUE(Start().OpenMapSelect());
    MenuController& menu = *MenuController::instance;
    // With the time scale at 0 an animation on game time would never advance. The scale is global,
    // so it is put back to 1 before the input checks.
    engine::Time::SetTimeScale(0);
    MenuCanvas::instance->OnClickAchievement();
    engine::GameObject* body = Panel().gameObject()->GetChild(1);
    menu_->run().RunFrames(1);
    // After one frame the width is still under half while the height is already full, which is
    // what makes the opening sideways.
    EXPECT_LT(body->localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(body->localScale().y, 1);
    menu_->run().AdvanceSeconds(AchievementsPanel::kOpenSeconds + 0.1f);
    EXPECT_FLOAT_EQ(body->localScale().x, 1) << "opens while the game's time is stopped";
    engine::Time::SetTimeScale(1);
    menu_->run().PressBack();
    menu_->run().RunFrames(5);
    EXPECT_FALSE(menu.isQuitGame) << "the menu takes no input under the view";
    Panel().btnClose->OnMouseDown();
    EXPECT_FALSE(AchievementsPanel::IsOpen());
}

// Each visit builds a new menu in the same process. If listeners of the earlier menus stayed
// registered, this one kill would read 3/50.
TEST_F(Achievements, OneKillAfterSeveralMenuVisitsStillCountsOnce) {
    for (int visit = 0; visit < 3; ++visit) Visit();
    Open();
    Post(QuestKind::KillEnemy, 1);
    EXPECT_EQ(ViewCard(Kills).txtCount->text, "1/50");
}

TEST_F(Achievements, MoreGamesOpensTheMakersStorePage) {
    Visit();
    MenuCanvas::instance->OnClickSetting();
    menu_->run().RunFrames(30);
    MenuCanvas::instance->UISetting->OnClickMoreGame();
    EXPECT_EQ(engine::RecordedShellRequests().openedUrls,
              (std::vector<std::string>{"https://play.google.com/store/apps/developer?id=Roadguard"}));
    CloseSettings();
}

// The restore button of the settings popup on a store account, after the save was wiped.
struct RestoreCase {
    const char* what;
    std::vector<std::string> bought;
    // The exact text expected in the settings popup after the restore.
    std::string message;
    int removeAds;
};

class RestoreButton : public Achievements, public ::testing::WithParamInterface<RestoreCase> {};

// The purchases are made for real against the local store and then the local save is wiped. The
// store object survives the wipe, so whatever comes back must come from it.
TEST_P(RestoreButton, ShowsWhatTheStoreGaveBack) {
    const RestoreCase& c = GetParam();
    auto store = std::make_shared<engine::LocalPurchaseService>(engine::PurchaseAnswer::Approve, std::nullopt);
    Purchaser::UseService(store);
    Visit();
    for (const std::string& id : c.bought) {
        Purchaser::instance->BuyProduct(id, {});
        menu_->run().RunFrames(3);
    }
    engine::PlayerPrefs::DeleteAll();  // a new install on the same account
    SettingsPopup& settings = *MenuCanvas::instance->UISetting;
    MenuCanvas::instance->OnClickSetting();
    menu_->run().RunFrames(30);
    settings.OnClickRestore();
    menu_->run().RunFrames(3);
    EXPECT_EQ(settings.txtRestore->text, c.message);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("RemoveAds", 0), c.removeAds);
    // The wipe left the stock at 0, so Gcoin paid by a restored product would show up here.
    EXPECT_EQ(Inventory::GetCoin(), 0) << "a restore never pays Gcoin again";
    CloseSettings();
}

// A Gcoin pack alone gives the same message as an empty account, since it is used up and not kept.
// Two kept products are listed in one message, separated by a comma.
INSTANTIATE_TEST_SUITE_P(
    Accounts, RestoreButton,
    ::testing::Values(RestoreCase{"NothingBought", {}, "No purchases to restore.", 0},
                      RestoreCase{"OnlyGcoinBought", {"roadguard.gcoin.small"}, "No purchases to restore.", 0},
                      RestoreCase{"AdRemovalBought", {"roadguard.removeads"}, "Restored: No ads", 1},
                      RestoreCase{"BothKeepers", {"roadguard.removeads", "roadguard.starterpack"},
                                  "Restored: No ads, Starter pack", 1}),
    [](const auto& info) { return std::string(info.param.what); });

// A store that never answers: the game runs without purchases.
class SilentStore final : public engine::PurchaseService {
public:
    // The listener is dropped without a call, so the purchaser never learns whether the store is
    // ready.
    void Initialize(std::vector<engine::StoreProduct>, engine::PurchaseListener*) override {}
    const engine::StoreProduct* FindProduct(const std::string&) const override { return nullptr; }
    void InitiatePurchase(const std::string&) override {}
    void ConfirmPendingPurchase(const std::string&) override {}
    // The callback is never run, so a caller that waited for it would show no result.
    void RestoreTransactions(std::function<void(bool)>) override {}
    void Update() override {}
};

TEST_F(Achievements, ARestoreBeforeTheStoreAnsweredSaysSo) {
    Purchaser::UseService(std::make_shared<SilentStore>());
    Visit();
    SettingsPopup& settings = *MenuCanvas::instance->UISetting;
    MenuCanvas::instance->OnClickSetting();
    menu_->run().RunFrames(30);
    settings.OnClickRestore();
    // Checked without running a frame: the refusal has to come at once, not after a wait for the
    // store.
    EXPECT_EQ(settings.txtRestore->text, "The store is not ready. Try again later.");
    settings.OnClickClose();
    // Lets the closing finish, so that the next click is a new showing and not a return to the old
    // one.
    menu_->run().RunFrames(30);
    MenuCanvas::instance->OnClickSetting();
    EXPECT_EQ(settings.txtRestore->text, "") << "a new showing starts without the old message";
    CloseSettings();
}

}  // namespace
