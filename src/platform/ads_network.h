#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

// What an ad network reports. A network may report from any thread and at any moment after the
// request; the game's ads service takes it from there.
enum class AdEvent {
    bannerLoaded,
    bannerFailed,
    interstitialLoaded,
    interstitialFailed,
    interstitialClosed,
    rewardedLoaded,
    rewardedFailed,      // the load failed
    rewardedShowFailed,  // asked to show with nothing to show, or the video broke off
    rewarded,            // the video was watched to its end
    rewardedClosed,
};

// One ad network: a banner, an interstitial and a rewarded video, each loaded before it is shown.
class AdsNetwork {
public:
    using Listener = std::function<void(AdEvent)>;

    virtual ~AdsNetwork() = default;
    virtual void Initialize(const std::string& appId, Listener listener) = 0;
    virtual void LoadBanner(const std::string& unit) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual void LoadInterstitial(const std::string& unit) = 0;
    virtual bool InterstitialLoaded() const = 0;
    virtual void ShowInterstitial() = 0;
    virtual void LoadRewarded(const std::string& unit) = 0;
    virtual bool RewardedLoaded() const = 0;
    virtual void ShowRewarded() = 0;
    // Networks that run on the game's frames advance by the real time of a frame.
    virtual void Step(double realSeconds) = 0;
};

// The primary network and the second one the rewarded video falls back to.
struct AdsNetworks {
    std::shared_ptr<AdsNetwork> primary;
    std::shared_ptr<AdsNetwork> second;
};

// How the program makes its networks, given how often a house ad fills (percent). Until one is
// set, networks that never fill.
using AdsNetworksFactory = std::function<AdsNetworks(int fillPercent)>;
void UseAdsNetworks(AdsNetworksFactory factory);
AdsNetworks MakeAdsNetworks(int fillPercent);

}  // namespace engine
