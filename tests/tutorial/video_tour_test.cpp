/*
 * Checks the video tour in two ways: a table drives VideoTour::NextState directly with a state, an
 * event and the answers, and match tests send events to a live tour whose ads reply as scripted.
 * The match fixture installs the ads before the match starts and adds the remote configuration
 * once it runs. The match tests then see the moves through the tour's state, the badge, the
 * balances and their labels.
 */
#include <gtest/gtest.h>

#include "gameplay_ui/match_input.h"
#include "platform/house_ads.h"
#include "platform/remote_config_service.h"
#include "progress/inventory.h"
#include "rewards/remote_config.h"
#include "services/ads.h"
#include "shop/shop_buttons.h"
#include "shop/shop_controller.h"
#include "support/gameplay_fixture.h"
#include "tutorial/video_tour.h"

namespace {

using engine::AdsAnswer;
using engine::HouseAds;
using E = VideoTourEvent;

constexpr const char* kRecord = R"({"idApp":"house","idBanner":"b","idFull":"i","idVideo":"v"})";

struct Step {
    const char* what;
    int from;
    E event;
    // An empty optional means that the question could not be answered, which differs from no: from
    // state 7 without a video, loggedIn false leads to 13 but an empty one stays at 7.
    std::optional<bool> videoReady;
    bool moneyUsed;
    std::optional<bool> loggedIn;
    int to;
};

class TourSteps : public ::testing::TestWithParam<Step> {};

// States 7 and 8 are the resting points before and after the money is used: closing the shop from
// 12 gives 7, from 5 gives 8. The tests are named by index because test names may not hold the
// spaces and commas of the descriptions.
INSTANTIATE_TEST_SUITE_P(
    Table, TourSteps,
    ::testing::Values(
        Step{"pause panel with a video, money not used", 7, E::clickOnSetting, true, false, {}, 1},
        Step{"pause panel closed again", 1, E::clickOffSetting, true, false, {}, 7},
        Step{"pause panel with a video, money used", 7, E::clickOnSetting, true, true, {}, 3},
        Step{"that panel closed", 3, E::clickOffSetting, true, true, {}, 8},
        Step{"pause panel with no video, not logged in", 7, E::clickOnSetting, false, false, false, 13},
        Step{"pause panel with no video, logged in", 7, E::clickOnSetting, false, false, true, 7},
        Step{"ads cannot be asked", 7, E::clickOnSetting, {}, false, false, 7},
        Step{"social client cannot be asked", 7, E::clickOnSetting, false, false, {}, 7},
        Step{"shop opened or closed while idle", 7, E::clickOffShop, true, false, {}, 7},
        Step{"empty item opens the shop, video offered", 7, E::clickShopNow, true, false, {}, 11},
        Step{"empty item opens the shop, no video", 7, E::clickShopNow, false, false, {}, 7},
        Step{"Gcoin tab after an empty item", 11, E::clickShopGcoin, true, false, {}, 12},
        Step{"item tab again", 12, E::clickShopItem, true, false, {}, 11},
        Step{"shop closed on the Gcoin tab", 12, E::clickOffShop, true, false, {}, 7},
        Step{"video asked for on the Gcoin tab", 12, E::clickGetGcoin, true, false, {}, 6},
        Step{"any event after the video", 6, E::clickShopItem, true, false, {}, 7},
        Step{"money offer taken", 1, E::clickGetMoney, true, false, {}, 2},
        Step{"any event after the money", 2, E::screenVideo, true, false, {}, 8},
        Step{"after the money, pause panel with a video", 8, E::clickOnSetting, true, true, {}, 3},
        Step{"after the money, empty item", 8, E::clickShopNow, true, true, {}, 11},
        Step{"after the money, no video", 8, E::clickOnSetting, false, true, {}, 8},
        Step{"shop from the pause panel", 1, E::clickOnShop, true, false, {}, 9},
        Step{"its Gcoin tab", 9, E::clickShopGcoin, true, false, {}, 10},
        Step{"its item tab", 10, E::clickShopItem, true, false, {}, 9},
        Step{"closed back to the panel", 10, E::clickOffShop, true, false, {}, 1},
        Step{"shop from the second panel", 3, E::clickOnShop, true, true, {}, 4},
        Step{"Gcoin tab there", 4, E::clickShopGcoin, true, true, {}, 5},
        Step{"closed there", 5, E::clickOffShop, true, true, {}, 8},
        Step{"the face button ends the wait for a log-in", 13, E::clickButtonFace, false, false, false, 7},
        Step{"logged in by then", 13, E::clickOffSetting, false, false, true, 7},
        Step{"still not logged in", 13, E::clickOffSetting, false, false, false, 13},
        Step{"a state out of range", 14, E::clickOnSetting, true, false, {}, -1},
        Step{"stays out of range", -1, E::clickOffShop, true, false, {}, -1}),
    [](const auto& info) { return "Step" + std::to_string(info.index); });

TEST_P(TourSteps, MovesAsTheTableSays) {
    const Step s = GetParam();
    const VideoTourAnswers answers{s.videoReady, s.moneyUsed, s.loggedIn};
    EXPECT_EQ(VideoTour::NextState(s.from, s.event, answers), s.to) << s.what;
}

// A match with the tour, whose ads answer as scripted once the remote configuration has come.
class TourInMatch : public GamePlayFixture {
protected:
    // The ads networks and isShopOn are global, so they are cleared here or the next test would
    // inherit them; the base fixture goes first, with the ads still in place.
    void TearDown() override {
        GamePlayFixture::TearDown();
        engine::UseAdsNetworks(nullptr);
        ShopController::isShopOn = false;
    }
    // The networks must be in place before the match starts. The record is set on the new
    // component before the next frame runs, so the four frames that follow work with it.
    void StartWithAds(AdsAnswer answer) {
        engine::UseAdsNetworks(engine::HouseAdsNetworks(answer));
        engine::RemoteConfigService::Use(nullptr);
        StartMatch();
        run().engine().CreateObject("RemoveConfigSetting")->AddComponent<RemoteConfig>()->adsConfigDefault = kRecord;
        run().RunFrames(4);
    }
    VideoTour& tour() { return *VideoTour::instance; }
    bool badgeShown() const { return VideoTour::instance->btnChildGetGcoin->activeSelf(); }
    ShopController& shop() { return *ShopController::instance; }
    // Opens or closes the shop and lets the slide end.
    void Shop(bool open) {
        shop().OnOffShop(open);
        run().RunFrames(30);
    }
    // One second past the video's length, so that its end has been handled when the checks run.
    void WatchOut() { run().AdvanceSeconds(HouseAds::kVideoSeconds + 1); }
};

TEST_F(TourInMatch, ThePausePanelOffersTheMoneyAndClosingItGoesBackToTheStart) {
    StartWithAds(AdsAnswer::fill);
    EXPECT_EQ(tour().state, 7);
    game().PauseGameToSetting();
    EXPECT_EQ(tour().state, 1);
    game().PauseGameToSetting();
    EXPECT_EQ(tour().state, 7);
    // This flag stands for the table's moneyUsed answer, so the same pause leads from 7 to 3
    // instead of 1.
    MatchInput::instance->isBuyOnce = true;
    game().PauseGameToSetting();
    EXPECT_EQ(tour().state, 3) << "the money video was used already";
}

TEST_F(TourInMatch, AnEmptyItemThroughTheGcoinTabHidesTheBadgeUntilTheShopCloses) {
    StartWithAds(AdsAnswer::fill);
    Shop(true);
    EXPECT_EQ(tour().state, 7) << "opening the shop alone changes nothing";
    Shop(false);
    // What an item button without stock does.
    Shop(true);
    // The event is sent by hand because opening the shop does not raise it; it takes the tour from
    // 7 to 11, and the Gcoin tab then to 12, where the badge is hidden.
    tour().SetStateVideo(E::clickShopNow);
    EXPECT_EQ(tour().state, 11);
    shop().buttonShop->OnClickBuyCoin();
    EXPECT_EQ(tour().state, 12);
    EXPECT_FALSE(badgeShown());
    Shop(false);
    EXPECT_EQ(tour().state, 7);
    EXPECT_TRUE(badgeShown());
}

struct VideoCase {
    AdsAnswer answer;
    int gcoinPaid;
    int stateAfterVideo;
};

class TourVideo : public TourInMatch, public ::testing::WithParamInterface<VideoCase> {};

INSTANTIATE_TEST_SUITE_P(Answers, TourVideo,
                         ::testing::Values(VideoCase{AdsAnswer::fill, 200, 7}, VideoCase{AdsAnswer::cancel, 0, 6},
                                           VideoCase{AdsAnswer::nofill, 0, 6}));

TEST_P(TourVideo, TheTourPaysItsGcoinOnlyForAWatchedVideo) {
    const VideoCase c = GetParam();
    StartWithAds(c.answer);
    // Starting at 12 skips the walk through the shop. The request leads to 6; a paid video moves
    // the tour on to 7, while cancel and nofill leave it at 6.
    tour().state = 12;
    tour().SetStateVideo(E::clickGetGcoin);
    EXPECT_TRUE(badgeShown());
    WatchOut();
    EXPECT_EQ(Inventory::GetCoin(), c.gcoinPaid);
    EXPECT_EQ(tour().state, c.stateAfterVideo);
    EXPECT_EQ(game().labelGcoin->text, std::to_string(c.gcoinPaid)) << "the HUD counted up to the balance";
    // From 6 or 7 alike this event ends at 7, and a second payment would show in the balance.
    tour().SetStateVideo(E::clickOffShop);
    EXPECT_EQ(tour().state, 7);
    EXPECT_EQ(Inventory::GetCoin(), c.gcoinPaid) << "paid once";
}

TEST_F(TourInMatch, TheMoneyRewardCountsTheCashUpAndEndsOnTheNewTotal) {
    StartWithAds(AdsAnswer::fill);
    const int before = game().money;
    game().PauseGameToSetting();
    // The panel has put the tour at 1; the request passes through 2 and the payment moves on to 8
    // in the same call. The money is added at once, and only the label counts up over the
    // following frames.
    tour().SetStateVideo(E::clickGetMoney);
    EXPECT_EQ(game().money, before + 300);
    EXPECT_EQ(tour().state, 8) << "the payment moves the tour on";
    run().RunFrames(2);
    EXPECT_LT(std::stoi(game().labelMoney->text), before + 300) << "still counting";
    run().RunFrames(20);
    EXPECT_EQ(game().labelMoney->text, std::to_string(before + 300));
}

TEST_F(TourInMatch, AfterTheMatchEventsOnlyShowTheBadge) {
    StartWithAds(AdsAnswer::fill);
    // Hidden first so that the call has to show it again; with the match running, this event would
    // lead from 7 to 1.
    tour().btnChildGetGcoin->SetActive(false);
    GameController::isEndGame = true;
    tour().SetStateVideo(E::clickOnSetting);
    EXPECT_EQ(tour().state, 7);
    EXPECT_TRUE(badgeShown());
}

}  // namespace
