/*
 * Checks what the rewarded videos pay and what they do to the match's pace, with house ads that
 * answer as scripted. Most tests run once for each answer in VideoCase: StartWithAds installs the
 * networks, starts a match and supplies the ads record, then the test opens an offer and WatchOut
 * lets the video run its course. The same rewards are reached both by direct calls and by taps on
 * the HUD, the pause panel and the shop. Pauses are followed through Time::timeScale and
 * MatchInput's typePauseOld. The last test stands apart and kills a child process to check that
 * the free video's wait is saved.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "gameplay_ui/event_dispatcher.h"
#include "gameplay_ui/match_input.h"
#include "platform/canvas.h"
#include "platform/house_ads.h"
#include "platform/local_clock.h"
#include "platform/player_prefs.h"
#include "platform/remote_config_service.h"
#include "platform/sqlite_settings_store.h"
#include "platform/temp_dir.h"
#include "progress/inventory.h"
#include "rewards/free_video.h"
#include "rewards/health_video.h"
#include "rewards/money_video.h"
#include "rewards/remote_config.h"
#include "services/ads.h"
#include "services/house_ad_panels.h"
#include "shop/shop_buttons.h"
#include "shop/shop_controller.h"
#include "support/gameplay_fixture.h"

namespace {

using engine::AdsAnswer;
using engine::HouseAds;
using engine::PlayerPrefs;

constexpr const char* kRecord = R"({"idApp":"house","idBanner":"b","idFull":"i","idVideo":"v"})";

// A match whose ads answer as scripted, once the remote configuration has come.
class VideoRewards : public GamePlayFixture {
protected:
    // The match is taken down first, while its ad networks and clock are still in place; then the
    // state shared by the process is reset for the next test.
    void TearDown() override {
        GamePlayFixture::TearDown();
        engine::UseAdsNetworks(nullptr);
        engine::LocalClock::Set(std::nullopt);
        ShopController::isShopOn = false;
    }
    void StartWithAds(AdsAnswer answer) {
        // The networks have to be in place before the match starts, while the ads record comes
        // afterwards with RemoteConfig. The four frames let it take effect before a test looks at
        // an offer.
        engine::UseAdsNetworks(engine::HouseAdsNetworks(answer));
        engine::RemoteConfigService::Use(nullptr);
        StartMatch();
        run().engine().CreateObject("RemoveConfigSetting")->AddComponent<RemoteConfig>()->adsConfigDefault = kRecord;
        run().RunFrames(4);
    }
    // Long enough for a video to run, pay and close.
    void WatchOut() { run().AdvanceSeconds(HouseAds::kVideoSeconds + 1); }
    HealthVideo& health() { return *HealthVideo::instance; }
};

// offered says whether there is a video to show, paid whether it ends in a reward. A cancelled
// video is the case that has the first without the second.
struct VideoCase {
    AdsAnswer answer;
    bool offered;
    bool paid;
};

class EachVideoAnswer : public VideoRewards, public ::testing::WithParamInterface<VideoCase> {};

INSTANTIATE_TEST_SUITE_P(Answers, EachVideoAnswer,
                         ::testing::Values(VideoCase{AdsAnswer::fill, true, true}, VideoCase{AdsAnswer::cancel, true, false},
                                           VideoCase{AdsAnswer::nofill, false, false}));

TEST_P(EachVideoAnswer, TheHealthVideoPaysOneHealthOnlyForAVideoWatchedToItsEnd) {
    const VideoCase c = GetParam();
    StartWithAds(c.answer);
    game().health = 20;
    run().RunFrames(2);
    EXPECT_FALSE(health().buttonPlusOn) << "hidden from 20 health on";
    game().health = 19;
    run().RunFrames(2);
    EXPECT_EQ(health().buttonPlusOn, c.offered);
    int videosCounted = 0;
    // The event's parameter can hold other types, for which get_if gives null, so only the video
    // quest's kind is counted. The lambda refers to a local variable, so the listener has to be
    // removed before the test ends.
    EventDispatcher::instance->RegisterListener(EventID::Achievement, "CountVideos", [&](const EventParam& p) {
        if (const auto* kind = std::get_if<QuestKind>(&p); kind && *kind == QuestKind::WatchVideo5) ++videosCounted;
    });
    // Called directly and not through the button, so the question also opens in the case where no
    // video is offered.
    health().OnVideoToAddHealth();
    EXPECT_EQ(engine::Time::timeScale(), 0) << "the question pauses the match";
    health().Yes();
    // Yes gives back the question's pause at once; no frame has run yet in which a video could
    // pause the match again.
    EXPECT_GT(engine::Time::timeScale(), 0);
    WatchOut();
    EXPECT_EQ(game().health, c.paid ? 20 : 19);
    EXPECT_EQ(videosCounted, c.paid ? 1 : 0) << "only a video that paid counts for the video quest";
    EventDispatcher::instance->RemoveListener(EventID::Achievement, "CountVideos");
    EXPECT_EQ(health().gameObject()->activeSelf(), !c.paid) << "hides itself once it paid";
    // A second wait without another request would reveal a late or repeated payment.
    WatchOut();
    EXPECT_EQ(game().health, c.paid ? 20 : 19) << "paid once";
}

TEST_P(EachVideoAnswer, TheCashVideoPaysThreeHundredOncePerMatch) {
    const VideoCase c = GetParam();
    StartWithAds(c.answer);
    auto* money = run().engine().CreateObject("VideoToGetMoney")->AddComponent<MoneyVideo>();
    run().RunFrame();
    const int before = game().money;
    money->OnVideoToAddMoney();
    money->Yes();
    WatchOut();
    EXPECT_EQ(game().money - before, c.paid ? 300 : 0);
    EXPECT_EQ(MatchInput::instance->isBuyOnce, c.paid);
    // Asks again right after the first video: a match that has paid must refuse, and a cancelled
    // or missing video must still pay nothing.
    money->Yes();
    WatchOut();
    EXPECT_EQ(game().money - before, c.paid ? 300 : 0) << "the free cash comes once a match";
}

TEST_P(EachVideoAnswer, TheFreeVideoPaysTwoHundredGcoinAndStartsItsHour) {
    const VideoCase c = GetParam();
    engine::LocalClock::Set(engine::LocalDateTime{2026, 5, 1, 12, 0, 0});
    StartWithAds(c.answer);
    // Starts as the opposite of the expected answer, so the check below passes only if the
    // callback really ran.
    bool paid = !c.paid;
    FreeVideo::Watch([&](bool p) { paid = p; });
    WatchOut();
    EXPECT_EQ(paid, c.paid);
    EXPECT_EQ(Inventory::GetCoin(), c.paid ? 200 : 0);
    EXPECT_EQ(FreeVideo::SecondsLeft(), c.paid ? 3600 : 0);
    if (!c.paid) return;
    FreeVideo::Watch([&](bool p) { paid = p; });
    // No time has passed since the call, so the refusal has to arrive at once, turning the true
    // left by the first video into false.
    EXPECT_FALSE(paid) << "not again within the hour";
    engine::LocalClock::Set(engine::LocalDateTime{2026, 5, 1, 12, 10, 0});
    // Ten minutes are 600 seconds: 3600 - 600 = 3000.
    EXPECT_EQ(FreeVideo::SecondsLeft(), 3000);
    // The wait ends at 13:00, two hours away from 11:00; without the cap this would read 7200.
    engine::LocalClock::Set(engine::LocalDateTime{2026, 5, 1, 11, 0, 0});
    EXPECT_EQ(FreeVideo::SecondsLeft(), 3600) << "a clock set back never lengthens the wait past an hour";
}

TEST_P(EachVideoAnswer, TheMatchIsPausedUnderAVideoAndGetsItsPaceBack) {
    const VideoCase c = GetParam();
    StartWithAds(c.answer);
    // A pace other than the normal 1 shows that the old value is restored and not simply reset.
    engine::Time::SetTimeScale(2);
    std::optional<bool> answer;
    Ads::instance->ShowRewardedVideo([&](bool rewarded) { answer = rewarded; });
    run().RunFrames(3);
    const auto* panels = Ads::instance->gameObject()->GetComponent<HouseAdPanels>();
    EXPECT_EQ(engine::Time::timeScale(), c.offered ? 0 : 2);
    // The video panel may not exist when nothing was shown, hence the null check before
    // activeSelf.
    EXPECT_EQ(panels->video && panels->video->activeSelf(), c.offered);
    WatchOut();
    EXPECT_EQ(engine::Time::timeScale(), 2) << "the pause is given back";
    EXPECT_FALSE(MatchInput::instance->typePauseOld.has_value());
    // An answer that never came counts as no reward here.
    EXPECT_EQ(answer.value_or(false), c.paid);
}

TEST_P(EachVideoAnswer, ThePausePanelsMoneyButtonPaysOnceAndOnlyForAWatchedVideo) {
    const VideoCase c = GetParam();
    StartWithAds(c.answer);
    const int before = game().money;
    game().PauseGameToSetting();
    const engine::GameObject* button = game().getMoneyButton.get();
    ASSERT_TRUE(button->activeInHierarchy());
    // The second tap must not add another 300, whether the first one paid or not.
    for (int i = 0; i < 2; ++i) {
        TapOn(*button, *MatchInput::instance->cameraButtonGun);
        WatchOut();
    }
    EXPECT_EQ(game().money - before, c.paid ? 300 : 0);
    EXPECT_EQ(MatchInput::instance->isBuyOnce, c.paid);
    game().PauseGameToSetting();
    // Winning brings up a different panel, on which the money button must stay hidden.
    game().YouWin();
    RunUntilPanel();
    EXPECT_FALSE(button->activeInHierarchy()) << "only the pause panel offers it";
}

TEST_P(EachVideoAnswer, TheHudCashButtonAsksFirstAndPaysOnYes) {
    const VideoCase c = GetParam();
    StartWithAds(c.answer);
    engine::GameObject* button = MatchInput::instance->btnGetMoneyInGame.get();
    EXPECT_EQ(button->activeSelf(), c.offered) << "shown while a video can be watched";
    // Without a video the button is hidden, so there is nothing to tap.
    if (!c.offered) return;
    const engine::Camera& camera = *MatchInput::instance->cameraButtonGun;
    const int before = game().money;
    TapOn(*button, camera);
    engine::GameObject* popup = MoneyVideo::instance->questionPopup.get();
    ASSERT_TRUE(popup->activeSelf());
    // The tap only opens the question and stops the match; the money comes after Yes.
    EXPECT_EQ(engine::Time::timeScale(), 0);
    TapOn(*popup->Find("Body")->Find("Yes"), camera);
    WatchOut();
    EXPECT_EQ(game().money - before, c.paid ? 300 : 0);
    EXPECT_EQ(popup->activeSelf(), !c.paid) << "the question stays up until a video paid";
    EXPECT_EQ(button->activeSelf(), !c.paid);
    // After a cancelled video the question is still up and has to be closed with No; after a paid
    // one it is already gone.
    if (popup->activeSelf()) TapOn(*popup->Find("Body")->Find("No"), camera);
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_GT(engine::Time::timeScale(), 0) << "the match goes on";
}

TEST_P(EachVideoAnswer, ACashQuestionClosedWhileItsVideoRunsLeavesTheMatchGoing) {
    const VideoCase c = GetParam();
    StartWithAds(c.answer);
    MoneyVideo& money = *MoneyVideo::instance;
    money.OnVideoToAddMoney();
    money.Yes();
    // The question is closed while its video is still pending, so two owners of a pause finish in
    // an unusual order. The match must end up running with no remembered pause, and the reward
    // must not depend on the question being open.
    money.No();
    WatchOut();
    EXPECT_GT(engine::Time::timeScale(), 0);
    EXPECT_FALSE(MatchInput::instance->typePauseOld.has_value());
    EXPECT_EQ(MatchInput::instance->isBuyOnce, c.paid) << "the video still pays";
}

TEST_P(EachVideoAnswer, TheHudHealthButtonAsksFirstAndPaysOnYes) {
    const VideoCase c = GetParam();
    StartWithAds(c.answer);
    // The button shows only below 20 health, so the match has to lose one first.
    game().health = 19;
    run().RunFrames(2);
    engine::GameObject* button = health().button->gameObject();
    EXPECT_EQ(button->activeInHierarchy(), c.offered);
    if (!c.offered) return;
    const engine::Camera& camera = *MatchInput::instance->cameraButtonGun;
    TapOn(*button, camera);
    engine::GameObject* popup = health().questionPopup.get();
    ASSERT_TRUE(popup->activeSelf());
    TapOn(*popup->Find("Body")->Find("Yes"), camera);
    // Unlike the cash question, this one closes on Yes whatever the video then does.
    EXPECT_FALSE(popup->activeSelf()) << "the question closes before the video";
    WatchOut();
    EXPECT_EQ(game().health, c.paid ? 20 : 19);
}

TEST_P(EachVideoAnswer, TheShopsVideoRowPaysTwoHundredGcoinThenWaitsItsHour) {
    const VideoCase c = GetParam();
    engine::LocalClock::Set(engine::LocalDateTime{2026, 5, 1, 12, 0, 0});
    StartWithAds(c.answer);
    ShopController& shop = *ShopController::instance;
    shop.OnOffShop(true);
    run().RunFrames(30);
    shop.OnBuyGcoin();
    run().RunFrame();
    engine::GameObject* row = shop.buttonShop->gcoinRows->Find("ShopVideo");
    ASSERT_FALSE(shop.disableVideo->activeSelf());
    // The shop's row is drawn by the canvas CanvasGameplay, so the taps go through that canvas's
    // camera and not the HUD's.
    const engine::Camera& camera = *run().engine().FindByName("CanvasGameplay")->GetComponent<engine::Canvas>()->camera();
    // Two taps with the clock standing still: a paid first one must block the second, leaving 200
    // and not 400.
    for (int i = 0; i < 2; ++i) {
        TapOn(*row->Find("Buy"), camera);
        WatchOut();
    }
    EXPECT_EQ(Inventory::GetCoin(), c.paid ? 200 : 0);
    EXPECT_EQ(shop.disableVideo->activeSelf(), c.paid) << "covered for the hour once it paid";
    EXPECT_EQ(FreeVideo::SecondsLeft(), c.paid ? 3600 : 0);
}

TEST_F(VideoRewards, TheHealthButtonIsDeafWhileTheShopIsOpen) {
    StartWithAds(AdsAnswer::fill);
    // Only the flag is set, without opening the shop; TearDown clears it again because it is
    // static.
    ShopController::isShopOn = true;
    health().OnVideoToAddHealth();
    EXPECT_FALSE(health().popupOpened);
    EXPECT_GT(engine::Time::timeScale(), 0);
}

TEST(FreeVideoWait, SurvivesTheGameBeingKilledTheMomentItStarts) {
    TempDir dir;
    const auto file = dir / "roadguard.db";
    engine::LocalClock::Set(engine::LocalDateTime{2026, 5, 1, 12, 0, 0});
    // The fork comes before the parent opens the database, because a SQLite connection must not be
    // carried across a fork. The child inherits the scripted clock, so its wait starts at 12:00.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // SIGKILL runs no destructors and no exit handlers, so only what SetVideo has already
        // written to the file can be found afterwards.
        PlayerPrefs::Use(engine::SqliteSettingsStore::Open(file));
        FreeVideo::SetVideo();
        ::kill(::getpid(), SIGKILL);
        ::_exit(1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Makes sure the child died by its own kill; an earlier crash or a normal exit would prove
    // nothing about the saved wait.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    PlayerPrefs::Use(engine::SqliteSettingsStore::Open(file));
    engine::LocalClock::Set(engine::LocalDateTime{2026, 5, 1, 12, 20, 0});
    // Twenty minutes of the hour are gone: 3600 - 1200 = 2400.
    EXPECT_EQ(FreeVideo::SecondsLeft(), 2400);
    // Lets go of the store while the temporary directory still exists, since dir is destroyed only
    // when the test returns.
    PlayerPrefs::Use(nullptr);
    engine::LocalClock::Set(std::nullopt);
}

}  // namespace
