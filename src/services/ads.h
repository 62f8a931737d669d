#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/ads_network.h"
#include "platform/component.h"
#include "platform/object_ref.h"
#include "services/ads_config.h"

// The one way to advertising: a banner, an interstitial and a rewarded video from the primary
// network, the second network for the video when the primary has none, and ad removal. Ads start
// once the remote configuration has answered with a well-formed ads record. Every completion
// reaches its caller one frame later on the main thread, at most once.
class Ads : public engine::Behaviour<Ads> {
public:
    static engine::Ref<Ads> instance;
    static constexpr const char* kRemoveAdsKey = "RemoveAds";

    bool rewardPending = false;  // a video was asked for and has not paid yet
    std::function<void(bool rewarded)> onRewardedDone;
    std::function<void()> onInterstitialClosed;
    bool bannerLoaded = false;
    bool showBannerAtStart = false;
    std::optional<AdsConfig> adsConfig;
    int maxLoadVideo = 5;
    int maxLoadInterstitial = 5;
    int currLoadVideo = 0;
    int currLoadInterstitial = 0;
    int interstitialRequests = 0;

    void Awake() override;
    void Start() override;
    void Update() override;

    void ShowBanner();
    void HideBanner();
    void ShowInterstitial(std::function<void()> onClosed);
    bool CanShowInterstitial() const;
    void ShowRewardedVideo(std::function<void(bool rewarded)> onDone);
    bool IsRewardVideoAvailable() const;
    static bool IsRemoveAds();
    static void SetRemoveAds(bool removed);
    void RemoveAds();
    void RateApp();
    // A developer hook, on no button: erases every key of the settings store.
    static void ResetPlayerPref();
    // The application store's pages, from the content.
    std::string storeAddress, developerId;
    static constexpr const char* kSharedNotice = "The game's link is copied to the clipboard.";

    // Opens the maker's page of the store in the browser.
    void MoreGame();
    // Copies this game's store page to the clipboard and says so.
    void ShareApp();
    std::string DetailsPage() const;
    // The networks, for the panels that draw house ads; none before ads have started.
    const engine::AdsNetworks& networks() const { return networks_; }

private:
    engine::Routine WaitForRemoteConfig();
    void Initialize();
    void RequestBanner();
    void LoadInterstitial();
    void LoadRewardedVideo();
    void LoadSecondVideo();
    void OnPrimaryEvent(engine::AdEvent event);
    void OnSecondEvent(engine::AdEvent event);
    void VideoClosedUnpaid();
    static void ReportVideoCompleted();
    void CloseSettled(bool paid);
    void SettleVideoNextFrame();
    engine::Routine NextFrame(std::function<void()> completion);

    engine::AdsNetworks networks_;
    bool hasBanner_ = false;
    bool videoPaid_ = false;
    bool videoClosed_ = false;
};
