/*
 * Drives the interstitial, rewarded video and banner panels in a running menu, asking the Ads
 * service for an ad and then checking what the player would see. The fixture installs house ad
 * networks, starts the game and waits until an interstitial and a video are ready. Each test then
 * advances the run's time and reads the panels or taps a close button.
 */
#include <gtest/gtest.h>

#include <optional>

#include "menu/menu_fixture.h"
#include "platform/house_ads.h"
#include "services/ads.h"
#include "services/house_ad_panels.h"

namespace {

using engine::HouseAds;

// The menu with house ads that always fill and wait for the player to close them.
class HouseAdPanelsInMenu : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // The networks go in before Start() so that the started game already runs on house ads.
        engine::UseAdsNetworks(engine::HouseAdsThatAlwaysFill());
        MenuRun& menu = Start();
        ASSERT_TRUE(menu.RunToMenu());
        ASSERT_TRUE(menu.RunUntil([] { return Ads::instance->CanShowInterstitial() && Ads::instance->IsRewardVideoAvailable(); }, 60));
    }
    void TearDown() override {
        MenuFixture::TearDown();
        engine::UseAdsNetworks(nullptr);
    }
    HouseAdPanels& panels() { return *Ads::instance->gameObject()->GetComponent<HouseAdPanels>(); }
    // A hidden close button yields false without a tap; after a tap, three frames let the game
    // handle it before the caller checks the panel.
    bool TapClose(engine::Button& close) {
        if (!close.gameObject()->activeInHierarchy() || !menu_->Tap(*close.gameObject())) return false;
        menu_->run().RunFrames(3);
        return true;
    }
    void Wait(double seconds) { menu_->run().AdvanceSeconds(seconds); }
};

TEST_F(HouseAdPanelsInMenu, TheInterstitialCanBeClosedByItsButtonOnceTwoSecondsHavePassed) {
    int closed = 0;
    Ads::instance->ShowInterstitial([&] { ++closed; });
    Wait(1);
    ASSERT_TRUE(panels().interstitial->activeSelf());
    EXPECT_FALSE(TapClose(*panels().interstitialClose)) << "no close button before 2 s";
    Wait(1.1);
    EXPECT_TRUE(TapClose(*panels().interstitialClose));
    EXPECT_FALSE(panels().interstitial->activeSelf());
    EXPECT_EQ(closed, 1);
}

TEST_F(HouseAdPanelsInMenu, TheVideoCountsDownAndPaysOnlyWhenWatchedToItsEnd) {
    std::optional<bool> answer;
    Ads::instance->ShowRewardedVideo([&](bool rewarded) { answer = rewarded; });
    Wait(0.1);
    EXPECT_EQ(panels().videoCountdown->text, "Reward in 5 s");
    // These readings fit a five-second video whose remaining time is rounded up: 4.9 s left reads
    // 5, and 2.9 s left reads 3.
    Wait(2);
    EXPECT_EQ(panels().videoCountdown->text, "Reward in 3 s");
    EXPECT_TRUE(TapClose(*panels().videoClose)) << "a video can be closed at any time";
    EXPECT_EQ(answer, false) << "closing early pays nothing";
    EXPECT_FALSE(panels().video->activeSelf());

    // Emptied so the first video's false cannot pass for the second's answer; another video must
    // also become available before it can be shown.
    answer.reset();
    ASSERT_TRUE(menu_->RunUntil([] { return Ads::instance->IsRewardVideoAvailable(); }, 60));
    Ads::instance->ShowRewardedVideo([&](bool rewarded) { answer = rewarded; });
    Wait(HouseAds::kVideoSeconds + 0.1);
    EXPECT_EQ(panels().videoCountdown->text, "Reward earned!");
    EXPECT_TRUE(TapClose(*panels().videoClose));
    EXPECT_EQ(answer, true);
}

TEST_F(HouseAdPanelsInMenu, TheBannerStripShowsWhileTheAdsServiceShowsItsBanner) {
    Ads::instance->ShowBanner();
    Wait(0.1);
    ASSERT_TRUE(panels().banner);
    EXPECT_TRUE(panels().banner->activeSelf());
    Ads::instance->HideBanner();
    Wait(0.1);
    EXPECT_FALSE(panels().banner->activeSelf());
}

}  // namespace
