/*
 * Runs the ads service in a headless engine against house ads or a scripted pair of networks, and
 * checks that requests get their answer whether or not an ad is shown. The networks are chosen
 * first; Start then builds an engine, adds the configuration with its ads record and the service,
 * and runs a few frames so both come up. Answers arrive through callbacks on later frames, so
 * tests step the runner between asking and checking. The last test steps a house network alone,
 * without an engine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/headless_runner.h"
#include "platform/house_ads.h"
#include "platform/log.h"
#include "platform/memory_settings_store.h"
#include "platform/player_prefs.h"
#include "platform/remote_config_service.h"
#include "rewards/remote_config.h"
#include "services/ads.h"

namespace {

using engine::AdEvent;
using engine::AdsAnswer;
using engine::HouseAds;

const char* const kRecord = R"({"idApp":"app","idBanner":"b","idFull":"i","idVideo":"v","idSecondNetwork":"s"})";

// A network the test drives by hand: it records what it was asked and reports what the test says.
class ScriptedNetwork final : public engine::AdsNetwork {
public:
    // Keeps the service's listener, which Report calls; a test can report events only after the
    // service has initialized this network.
    void Initialize(const std::string&, Listener l) override { listener = std::move(l); }
    void LoadBanner(const std::string&) override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    void DestroyBanner() override {}
    void LoadInterstitial(const std::string&) override { ++interstitialLoads; }
    // With no interstitial ever ready, a request cannot show one and can only lead to another
    // load, which the counter records.
    bool InterstitialLoaded() const override { return false; }
    void ShowInterstitial() override {}
    void LoadRewarded(const std::string&) override {}
    bool RewardedLoaded() const override { return videoLoaded; }
    void ShowRewarded() override { ++videoShows; }
    void Step(double) override {}
    void Report(AdEvent event) { listener(event); }

    Listener listener;
    bool videoLoaded = false;
    int interstitialLoads = 0;
    int videoShows = 0;
};

// An engine with the remote configuration and the ads service, the ads record and networks given.
class AdsService : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerPrefs::Use(std::make_shared<engine::MemorySettingsStore>());
        engine::RemoteConfigService::Use(nullptr);
        engine::Log::SetSink([this](bool, const std::string& line) { log.push_back(line); });
    }
    void TearDown() override {
        // The engine goes first, while the networks, settings and log sink it may use are still in
        // place. The sink must be cleared too, since it captures this fixture.
        runner.reset();
        engine::UseAdsNetworks(nullptr);
        engine::RemoteConfigService::Use(nullptr);
        engine::Log::SetSink(nullptr);
        engine::PlayerPrefs::Use(nullptr);
    }

    void Start(const std::string& record = kRecord) {
        // Ends the old engine before the new one is made, so a test can call Start in a loop
        // without two engines alive at once.
        runner.reset();
        runner = std::make_unique<engine::HeadlessRunner>();
        auto& e = runner->engine();
        e.CreateObject("RemoveConfigSetting")->AddComponent<RemoteConfig>()->adsConfigDefault = record;
        ads = e.CreateObject("AdmobManager")->AddComponent<Ads>();
        runner->RunFrames(3);
    }
    void StartHouseAds(AdsAnswer answer) {
        engine::UseAdsNetworks(engine::HouseAdsNetworks(answer));
        Start();
    }
    void StartScripted() {
        // Hands out the same two shared objects on each call, so the test can steer them through
        // its own pointers.
        engine::UseAdsNetworks([this](int) { return engine::AdsNetworks{primary, second}; });
        Start();
    }
    // The cast is unchecked: use it only after Start with house networks, not with the scripted
    // ones.
    HouseAds& House() { return static_cast<HouseAds&>(*ads->networks().primary); }

    // Asks for a video and counts its completions; the count, the last answer and the frame it came.
    struct Outcome {
        int calls = 0;
        bool rewarded = false;
        std::uint64_t frame = 0;
    };
    // The callback holds a reference to the outcome, which must therefore live until the answer
    // has come or the engine is gone.
    void AskForVideo(Outcome& outcome) {
        ads->ShowRewardedVideo([this, &outcome](bool rewarded) {
            ++outcome.calls;
            outcome.rewarded = rewarded;
            outcome.frame = runner->engine().frameCount();
        });
    }

    std::unique_ptr<engine::HeadlessRunner> runner;
    Ads* ads = nullptr;
    std::shared_ptr<ScriptedNetwork> primary = std::make_shared<ScriptedNetwork>();
    std::shared_ptr<ScriptedNetwork> second = std::make_shared<ScriptedNetwork>();
    std::vector<std::string> log;
};

TEST_F(AdsService, EachVideoAnswerPaysOnlyAVideoWatchedToItsEnd) {
    struct Case {
        AdsAnswer answer;
        bool available;
        bool rewarded;
    };
    // A cancelled video counts as available but pays nothing; with no fill there is no video, yet
    // the request still gets its one answer, false.
    for (const Case c : {Case{AdsAnswer::fill, true, true}, Case{AdsAnswer::cancel, true, false},
                         Case{AdsAnswer::nofill, false, false}}) {
        StartHouseAds(c.answer);
        EXPECT_EQ(ads->IsRewardVideoAvailable(), c.available);
        Outcome outcome;
        AskForVideo(outcome);
        const std::uint64_t asked = runner->engine().frameCount();
        runner->AdvanceSeconds(HouseAds::kVideoSeconds + 1);
        EXPECT_EQ(outcome.calls, 1) << "delivered exactly once";
        EXPECT_EQ(outcome.rewarded, c.rewarded);
        // The answer must carry a later frame number than the request, so a caller never has its
        // callback run while it is still inside the call.
        EXPECT_GT(outcome.frame, asked) << "never inside the request";
        // The engine is dropped while the outcome its callback refers to is still in scope.
        runner.reset();
    }
}

TEST_F(AdsService, TheVideoPaysOnlyOnceItsFiveSecondsHaveRun) {
    // With no fixed answer, the fill percentage of the record decides, and at 100 a video is
    // there. It is then up to the test to close it.
    engine::UseAdsNetworks(engine::HouseAdsNetworks(std::nullopt));
    Start(R"({"idApp":"app","fillPercent":100})");
    Outcome outcome;
    AskForVideo(outcome);
    runner->AdvanceSeconds(2);
    EXPECT_EQ(House().showing(), HouseAds::Showing::rewarded);
    // Two of the five seconds have run, which leaves 3; the tolerance covers frame steps.
    EXPECT_NEAR(House().VideoSecondsLeft(), 3, 0.05);
    House().Close();  // the player gives up early
    runner->RunFrames(2);
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_FALSE(outcome.rewarded);

    Outcome watched;
    runner->RunFrames(2);  // the next video loads
    AskForVideo(watched);
    // The extra 0.1 s puts the close safely after the video's end, so this one pays.
    runner->AdvanceSeconds(HouseAds::kVideoSeconds + 0.1);
    House().Close();
    runner->RunFrames(2);
    EXPECT_EQ(watched.calls, 1);
    EXPECT_TRUE(watched.rewarded);
}

TEST_F(AdsService, ACloseReportedBeforeTheRewardDoesNotLoseIt) {
    StartScripted();
    primary->videoLoaded = true;
    struct Case {
        std::vector<AdEvent> events;
        bool rewarded;
    };
    // The service cannot answer false as soon as it hears of a close, because the reward may
    // follow it. Both events are reported before the next frame, and only then is the result read:
    // a close alone gives false, a close with a reward in either order gives true.
    const Case cases[] = {
        {{AdEvent::rewardedClosed, AdEvent::rewarded}, true},
        {{AdEvent::rewarded, AdEvent::rewardedClosed}, true},
        {{AdEvent::rewardedClosed}, false},
    };
    for (const Case& c : cases) {
        Outcome outcome;
        AskForVideo(outcome);
        for (AdEvent event : c.events) primary->Report(event);
        runner->RunFrames(3);
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_EQ(outcome.rewarded, c.rewarded);
    }
}

TEST_F(AdsService, TheSecondNetworkAnswersWhenThePrimaryHasNoVideoAndItsFailureSaysFalse) {
    StartScripted();
    // The primary's flag stays false, so requests pass on to the second network. Here one event
    // settles a request, and the three cases add up to three shows there and none on the primary.
    second->videoLoaded = true;
    EXPECT_TRUE(ads->IsRewardVideoAvailable());
    const std::pair<AdEvent, bool> cases[] = {
        {AdEvent::rewarded, true}, {AdEvent::rewardedClosed, false}, {AdEvent::rewardedShowFailed, false}};
    for (const auto& [event, rewarded] : cases) {
        Outcome outcome;
        AskForVideo(outcome);
        second->Report(event);
        runner->RunFrames(2);
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_EQ(outcome.rewarded, rewarded);
    }
    EXPECT_EQ(second->videoShows, 3);
    EXPECT_EQ(primary->videoShows, 0);
}

TEST_F(AdsService, AMalformedRecordMeansNoAdsAndEveryRequestStillAnswers) {
    engine::UseAdsNetworks(engine::HouseAdsNetworks(AdsAnswer::fill));
    for (const std::string record : {"not json", "[]", R"({"idApp":5})", R"({"fillPercent":101})", ""}) {
        log.clear();
        Start(record);
        EXPECT_FALSE(ads->adsConfig) << record;
        EXPECT_FALSE(ads->IsRewardVideoAvailable());
        ASSERT_FALSE(log.empty());
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix and leaves the parser's own words open.
        EXPECT_EQ(log.back().rfind("ads: no ads, the ads record is malformed: ", 0), 0u) << log.back();
        Outcome outcome;
        AskForVideo(outcome);
        bool closed = false;
        ads->ShowInterstitial([&] { closed = true; });
        ads->ShowBanner();
        runner->RunFrames(2);
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_FALSE(outcome.rewarded);
        EXPECT_TRUE(closed);
        runner.reset();
    }
}

TEST_F(AdsService, InterstitialClosesAfterTwoSecondsAndItsCallerGoesOn) {
    engine::UseAdsNetworks(engine::HouseAdsNetworks(std::nullopt));
    Start(R"({"idApp":"app","fillPercent":100})");
    ASSERT_TRUE(ads->CanShowInterstitial());
    bool closed = false;
    ads->ShowInterstitial([&] { closed = true; });
    // At 1.5 s the close is ignored; 0.6 s more makes 2.1, past the 2 s limit, and the second
    // close counts.
    runner->AdvanceSeconds(1.5);
    House().Close();
    EXPECT_EQ(House().showing(), HouseAds::Showing::interstitial) << "not closable before 2 s";
    runner->AdvanceSeconds(0.6);
    House().Close();
    runner->RunFrames(2);
    EXPECT_TRUE(closed);
}

TEST_F(AdsService, AdRemovalStopsBannersAndInterstitialsButVideosStay) {
    engine::UseAdsNetworks(engine::HouseAdsNetworks(AdsAnswer::fill));
    Start();
    ads->ShowBanner();
    runner->RunFrames(2);
    EXPECT_TRUE(House().bannerShown());
    ads->HideBanner();
    EXPECT_FALSE(House().bannerShown());
    // No frame runs before the check: once loaded, a hidden banner comes back at once.
    ads->ShowBanner();
    EXPECT_TRUE(House().bannerShown());

    // From here banners stay hidden and an interstitial request completes without an ad, so its
    // caller is not left waiting. Rewarded videos remain available.
    ads->RemoveAds();
    EXPECT_TRUE(Ads::IsRemoveAds());
    EXPECT_FALSE(House().bannerShown());
    ads->ShowBanner();
    runner->RunFrames(2);
    EXPECT_FALSE(House().bannerShown());
    bool closed = false;
    ads->ShowInterstitial([&] { closed = true; });
    EXPECT_EQ(House().showing(), HouseAds::Showing::none);
    runner->RunFrames(1);
    EXPECT_TRUE(closed) << "completes next frame without an ad";
    EXPECT_TRUE(ads->IsRewardVideoAvailable());
}

TEST_F(AdsService, FiveFailedInterstitialLoadsStopLoadingUntilOneCloses) {
    StartScripted();
    // Eight rounds of failure give only five loads, so the last rounds ask for nothing. A reported
    // close sets the counter back to 0, and the next request makes the sixth load.
    for (int i = 0; i < 8; ++i) {
        primary->Report(AdEvent::interstitialFailed);
        ads->ShowInterstitial([] {});
        runner->RunFrames(1);
    }
    EXPECT_EQ(primary->interstitialLoads, 5);
    primary->Report(AdEvent::interstitialClosed);
    EXPECT_EQ(ads->currLoadInterstitial, 0);
    ads->ShowInterstitial([] {});
    EXPECT_EQ(primary->interstitialLoads, 6);
}

TEST_F(AdsService, NothingStartsBeforeTheRemoteConfigurationHasAnswered) {
    engine::UseAdsNetworks(engine::HouseAdsNetworks(AdsAnswer::fill));
    // Builds the engine by hand instead of through Start, leaving out the configuration object.
    // With nothing to answer, the service still has no network after five frames.
    runner = std::make_unique<engine::HeadlessRunner>();
    ads = runner->engine().CreateObject("AdmobManager")->AddComponent<Ads>();
    runner->RunFrames(5);
    EXPECT_FALSE(ads->networks().primary);
    EXPECT_FALSE(ads->IsRewardVideoAvailable());
}

TEST(HouseAdsNetwork, FillsAsOftenAsTheRecordSays) {
    int next = 0;
    HouseAds house(std::nullopt, 80, [&] { return next; });
    std::vector<AdEvent> events;
    house.Initialize("app", [&](AdEvent e) { events.push_back(e); });
    // A roll below the percentage fills: at 80, rolls 0 and 79 load a video while 80 and 99 fail.
    // One step after each load is enough to deliver its event.
    for (const int roll : {0, 79, 80, 99}) {
        next = roll;
        house.LoadRewarded("v");
        house.Step(0.016);
    }
    EXPECT_EQ(events, (std::vector<AdEvent>{AdEvent::rewardedLoaded, AdEvent::rewardedLoaded, AdEvent::rewardedFailed,
                                           AdEvent::rewardedFailed}));
}

}  // namespace
