/*
 * Acts as an ad network whose ads the game draws itself. Load calls only raise flags; Step turns
 * them into loaded or failed events, advances the clock of the ad on show, pays a finished video
 * and lets the script close it. One HouseAds shows at most one interstitial or video at a time,
 * held in showing_, with shownSeconds_ counted from its start. The networks come from one factory
 * shared by the whole program.
 */
#include "platform/house_ads.h"

#include <random>
#include <utility>

namespace engine {

namespace {

AdsNetworksFactory& Factory() {
    static AdsNetworksFactory factory;
    return factory;
}

}  // namespace

void UseAdsNetworks(AdsNetworksFactory factory) { Factory() = std::move(factory); }

AdsNetworks MakeAdsNetworks(int fillPercent) {
    // With no factory chosen, the fallback whose loads all fail is stored too, so later calls
    // reuse it until UseAdsNetworks replaces it.
    if (!Factory()) Factory() = HouseAdsNetworks(AdsAnswer::nofill);
    return Factory()(fillPercent);
}

HouseAds::HouseAds(std::optional<AdsAnswer> script, int fillPercent, std::function<int()> roll)
    : script_(script), fillPercent_(fillPercent), roll_(std::move(roll)) {}

void HouseAds::Initialize(const std::string&, Listener listener) { listener_ = std::move(listener); }

void HouseAds::Report(AdEvent event) {
    if (listener_) listener_(event);
}

bool HouseAds::Fills() {
    if (script_) return *script_ != AdsAnswer::nofill;
    // At 30 percent, rolls 0 to 29 fill and 30 to 99 do not. Without a roll function nothing
    // fills.
    return roll_ && roll_() < fillPercent_;
}

void HouseAds::LoadBanner(const std::string&) { bannerLoading_ = true; }
void HouseAds::ShowBanner() { bannerShown_ = bannerLoaded_; }
void HouseAds::HideBanner() { bannerShown_ = false; }
// Clearing the loading flag also drops a load not yet answered, so no banner event follows for it.
void HouseAds::DestroyBanner() { bannerLoading_ = bannerLoaded_ = bannerShown_ = false; }
void HouseAds::LoadInterstitial(const std::string&) { interstitialLoading_ = true; }
void HouseAds::LoadRewarded(const std::string&) { rewardedLoading_ = true; }

void HouseAds::ShowInterstitial() {
    if (!interstitialLoaded_ || showing_ != Showing::none) return;
    interstitialLoaded_ = false;
    showing_ = Showing::interstitial;
    shownSeconds_ = 0;
}

void HouseAds::ShowRewarded() {
    if (!rewardedLoaded_ || showing_ != Showing::none) {
        // The refusal is reported by the next Step, not inside this call. A refused interstitial
        // reports nothing.
        showFailed_ = true;
        return;
    }
    rewardedLoaded_ = false;
    showing_ = Showing::rewarded;
    shownSeconds_ = 0;
    paid_ = false;
}

bool HouseAds::CanClose() const {
    if (showing_ == Showing::interstitial) return shownSeconds_ >= kInterstitialClosableSeconds;
    return showing_ == Showing::rewarded;
}

double HouseAds::VideoSecondsLeft() const {
    if (showing_ != Showing::rewarded || paid_) return 0;
    return kVideoSeconds - shownSeconds_;
}

void HouseAds::Close() {
    if (!CanClose()) return;
    const Showing closed = showing_;
    // Cleared before the report, so a listener can show the next ad from within the closed event.
    showing_ = Showing::none;
    Report(closed == Showing::interstitial ? AdEvent::interstitialClosed : AdEvent::rewardedClosed);
}

void HouseAds::ResolveLoads() {
    // The flag is cleared before the report, so a listener that asks for another banner from the
    // event has that load answered on the next step.
    if (std::exchange(bannerLoading_, false)) {
        bannerLoaded_ = bannerShown_ = Fills();
        Report(bannerLoaded_ ? AdEvent::bannerLoaded : AdEvent::bannerFailed);
    }
    if (std::exchange(interstitialLoading_, false)) {
        interstitialLoaded_ = Fills();
        Report(interstitialLoaded_ ? AdEvent::interstitialLoaded : AdEvent::interstitialFailed);
    }
    if (std::exchange(rewardedLoading_, false)) {
        rewardedLoaded_ = Fills();
        Report(rewardedLoaded_ ? AdEvent::rewardedLoaded : AdEvent::rewardedFailed);
    }
    if (std::exchange(showFailed_, false)) Report(AdEvent::rewardedShowFailed);
}

void HouseAds::RunScript() {
    if (!script_ || showing_ == Showing::none) return;
    const bool early = *script_ == AdsAnswer::cancel && showing_ == Showing::rewarded;
    // Under cancel a video closes at 1 s, short of the 5 s that pay. Otherwise a video closes once
    // it has paid, and an interstitial at 2 s under either filling script.
    if (early ? shownSeconds_ >= kCancelAfterSeconds : (CanClose() && VideoSecondsLeft() <= 0)) Close();
}

void HouseAds::Step(double realSeconds) {
    ResolveLoads();
    if (showing_ == Showing::none) return;
    shownSeconds_ += realSeconds;
    // paid_ limits a video to one payment, and paying before RunScript puts the rewarded event
    // ahead of the closed one.
    if (showing_ == Showing::rewarded && !paid_ && shownSeconds_ >= kVideoSeconds) {
        paid_ = true;
        Report(AdEvent::rewarded);
    }
    RunScript();
}

AdsNetworksFactory HouseAdsNetworks(std::optional<AdsAnswer> script) {
    return [script](int fillPercent) {
        // Apart from the game's random source, so that ads never change a match.
        auto generator = std::make_shared<std::mt19937>(std::random_device{}());
        // Both networks hold the generator through this pointer; copies of the generator itself
        // would draw the same numbers twice.
        const auto roll = [generator] { return static_cast<int>((*generator)() % 100); };
        return AdsNetworks{std::make_shared<HouseAds>(script, fillPercent, roll),
                           std::make_shared<HouseAds>(script, fillPercent, roll)};
    };
}

AdsNetworksFactory HouseAdsThatAlwaysFill() {
    return [](int) {
        const auto roll = [] { return 0; };
        return AdsNetworks{std::make_shared<HouseAds>(std::nullopt, 100, roll), std::make_shared<HouseAds>(std::nullopt, 100, roll)};
    };
}

std::optional<AdsAnswer> ParseAdsAnswer(const std::string& word) {
    if (word == "fill") return AdsAnswer::fill;
    if (word == "nofill") return AdsAnswer::nofill;
    if (word == "cancel") return AdsAnswer::cancel;
    return std::nullopt;
}

}  // namespace engine
