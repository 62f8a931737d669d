#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/ads_network.h"

namespace engine {

// Scripted answers for headless runs: every ad fills and is watched to its end; nothing fills; or
// every ad fills and is closed as soon as it may be (a video early, so it pays nothing).
enum class AdsAnswer { fill, nofill, cancel };

// The game's own ads, shown by the game: an interstitial the player may close after 2 s, a rewarded
// video that pays when its 5 s have run and may be closed at any time, and a banner strip. A load
// answers on the next step; whether it fills is scripted or drawn against the fill percent. With no
// script the player closes ads (Close), otherwise the script does.
class HouseAds final : public AdsNetwork {
public:
    static constexpr double kInterstitialClosableSeconds = 2;
    static constexpr double kVideoSeconds = 5;
    static constexpr double kCancelAfterSeconds = 1;

    enum class Showing { none, interstitial, rewarded };

    // roll: a whole number in [0, 100) for each load when no script is given.
    HouseAds(std::optional<AdsAnswer> script, int fillPercent, std::function<int()> roll);

    void Initialize(const std::string& appId, Listener listener) override;
    void LoadBanner(const std::string& unit) override;
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    void LoadInterstitial(const std::string& unit) override;
    bool InterstitialLoaded() const override { return interstitialLoaded_; }
    void ShowInterstitial() override;
    void LoadRewarded(const std::string& unit) override;
    bool RewardedLoaded() const override { return rewardedLoaded_; }
    void ShowRewarded() override;
    void Step(double realSeconds) override;

    // What the panels show.
    Showing showing() const { return showing_; }
    bool bannerShown() const { return bannerShown_; }
    bool CanClose() const;
    // Seconds of the video still to run; 0 once it has paid.
    double VideoSecondsLeft() const;
    // The player's close button; refused while the interstitial may not be closed yet.
    void Close();

private:
    enum class Load { none, banner, interstitial, rewarded };
    bool Fills();
    void Report(AdEvent event);
    void ResolveLoads();
    void RunScript();

    std::optional<AdsAnswer> script_;
    int fillPercent_;
    std::function<int()> roll_;
    Listener listener_;
    bool bannerLoading_ = false, interstitialLoading_ = false, rewardedLoading_ = false;
    bool bannerLoaded_ = false, interstitialLoaded_ = false, rewardedLoaded_ = false;
    bool bannerShown_ = false;
    bool showFailed_ = false;
    Showing showing_ = Showing::none;
    double shownSeconds_ = 0;
    bool paid_ = false;
};

// Networks for the program: house ads as both networks, scripted or drawn from one generator.
AdsNetworksFactory HouseAdsNetworks(std::optional<AdsAnswer> script);

// Networks whose ads always fill and wait for the player to close them, for pictures and tests of
// the panels.
AdsNetworksFactory HouseAdsThatAlwaysFill();

// "fill", "nofill" or "cancel"; none for another word.
std::optional<AdsAnswer> ParseAdsAnswer(const std::string& word);

}  // namespace engine
