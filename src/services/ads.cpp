/*
 * Runs advertising over two networks, from the remote configuration to the caller's completion.
 * Nothing is requested until the ads record has arrived and parsed; then both networks are
 * created, their events are routed to one handler each, and Update drives them. A show request
 * stores its completion, and a later event or a fallback schedules the answer for the next frame.
 * The video's outcome is kept in shared flags that are read only when that frame comes.
 */
#include "services/ads.h"

#include <utility>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/player_prefs.h"
#include "platform/single_instance.h"
#include "platform/system_shell.h"
#include "gameplay_ui/event_dispatcher.h"
#include "gameplay_ui/mission_line.h"
#include "rewards/remote_config.h"
#include "services/store_page.h"
#include "services/house_ad_panels.h"

using engine::AdEvent;

engine::Ref<Ads> Ads::instance;

void Ads::Awake() {
    // The house ad panels are added only when KeepSingleInstance accepts this object, so a
    // duplicate does not bring a second set.
    if (engine::KeepSingleInstance(this, instance)) gameObject()->AddComponent<HouseAdPanels>();
}

std::string Ads::DetailsPage() const { return StoreDetailsPage(); }


void Ads::MoreGame() { engine::OpenUrl(storeAddress + "/store/apps/developer?id=" + developerId); }

void Ads::ShareApp() {
    if (engine::CopyToClipboard(DetailsPage()) && MissionLine::instance) MissionLine::instance->DisplayNotice(kSharedNotice);
}

void Ads::Start() { StartCoroutine(WaitForRemoteConfig()); }

engine::Routine Ads::WaitForRemoteConfig() {
    // The condition also tests the instance, since RemoteConfig may not exist yet when this
    // starts. The line after the wait relies on that test when it dereferences the instance.
    co_await engine::WaitUntil{[] { return RemoteConfig::instance && RemoteConfig::instance->isFetched; }};
    std::string problem;
    adsConfig = AdsConfig::Parse(RemoteConfig::instance->adsConfig, problem);
    // With a malformed record networks_ stays empty. The null checks in the other methods then
    // apply: an interstitial request still gets its completion a frame later, and a video request
    // is answered with false.
    if (!adsConfig) {
        engine::Log::Info("ads: no ads, the ads record is malformed: " + problem);
        co_return;
    }
    Initialize();
}

void Ads::Initialize() {
    // The networks are created only after adsConfig is set, so a non-null primary network implies
    // a usable adsConfig. The load methods dereference adsConfig on the strength of that.
    networks_ = engine::MakeAdsNetworks(adsConfig->fillPercent);
    // The networks keep these callbacks, so they hold a Ref and drop an event that arrives after
    // this component is gone.
    engine::Ref<Ads> self(this);
    const auto listen = [self](void (Ads::*handler)(AdEvent)) {
        return [self, handler](AdEvent event) {
            if (self) (self.get()->*handler)(event);
        };
    };
    networks_.primary->Initialize(adsConfig->idApp, listen(&Ads::OnPrimaryEvent));
    networks_.second->Initialize(adsConfig->idSecondNetwork, listen(&Ads::OnSecondEvent));
    LoadInterstitial();
    LoadRewardedVideo();
    LoadSecondVideo();
    if (showBannerAtStart) ShowBanner();
}

void Ads::Update() {
    // Unscaled time keeps the networks moving while the match is paused and the time scale is low
    // or zero.
    const double seconds = engine::Time::unscaledDeltaTime();
    if (networks_.primary) networks_.primary->Step(seconds);
    if (networks_.second) networks_.second->Step(seconds);
}

// The completion is taken by value so that the coroutine owns it across the wait; a reference
// could point to a temporary that is already destroyed.
engine::Routine Ads::NextFrame(std::function<void()> completion) {
    co_await engine::WaitForFrame{};
    completion();
}

bool Ads::IsRemoveAds() { return engine::PlayerPrefs::GetInt(kRemoveAdsKey) == 1; }

void Ads::SetRemoveAds(bool removed) { engine::PlayerPrefs::SetInt(kRemoveAdsKey, removed ? 1 : 0); }

// The stored flag stops later banners and interstitials. Rewarded videos do not look at it and
// stay available.
void Ads::RemoveAds() {
    SetRemoveAds(true);
    HideBanner();
}

void Ads::ShowBanner() {
    if (IsRemoveAds()) return;
    bannerLoaded = false;
    // The first call only requests a banner, and bannerLoaded stays false until the network
    // reports it. After a loaded banner has been hidden, hasBanner_ is still true, so the next
    // call shows the same banner without a new request.
    if (!hasBanner_) {
        RequestBanner();
        return;
    }
    bannerLoaded = true;
    networks_.primary->ShowBanner();
}

void Ads::RequestBanner() {
    // Returning before hasBanner_ is set lets a later ShowBanner try again once ads have started.
    if (!adsConfig || !networks_.primary) return;
    if (hasBanner_) networks_.primary->DestroyBanner();
    networks_.primary->LoadBanner(adsConfig->idBanner);
    hasBanner_ = true;
}

// A banner that never loaded is dropped, so that the next ShowBanner asks for a fresh one.
void Ads::HideBanner() {
    if (!hasBanner_) return;
    if (bannerLoaded) {
        networks_.primary->HideBanner();
        return;
    }
    networks_.primary->DestroyBanner();
    hasBanner_ = false;
}

void Ads::LoadInterstitial() {
    // The counter limits repeated requests: with the default maximum of 5, counts 0 to 4 still
    // load and 5 returns at once. Finding an ad already loaded sets it back to 0, as does a closed
    // interstitial.
    if (!networks_.primary || IsRemoveAds() || currLoadInterstitial >= maxLoadInterstitial) return;
    if (networks_.primary->InterstitialLoaded()) {
        currLoadInterstitial = 0;
        return;
    }
    networks_.primary->LoadInterstitial(adsConfig->idInterstitial);
    ++currLoadInterstitial;
}

void Ads::LoadRewardedVideo() {
    // This follows the interstitial's counting but has no check for removed ads, because the
    // player chooses to watch these videos.
    if (!networks_.primary || currLoadVideo >= maxLoadVideo) return;
    if (networks_.primary->RewardedLoaded()) {
        currLoadVideo = 0;
        return;
    }
    networks_.primary->LoadRewarded(adsConfig->idVideo);
    ++currLoadVideo;
}

void Ads::LoadSecondVideo() {
    if (networks_.second && !networks_.second->RewardedLoaded()) networks_.second->LoadRewarded("rewardedVideo");
}

bool Ads::CanShowInterstitial() const { return networks_.primary && networks_.primary->InterstitialLoaded(); }

// With none ready the caller goes on next frame, and another load is tried for the next time.
void Ads::ShowInterstitial(std::function<void()> onClosed) {
    ++interstitialRequests;
    // The completion is stored before the ad is shown, so it is in place when the close event
    // arrives. There is one slot: a new request replaces a completion that has not run yet.
    onInterstitialClosed = std::move(onClosed);
    if (CanShowInterstitial() && !IsRemoveAds()) {
        networks_.primary->ShowInterstitial();
        return;
    }
    LoadInterstitial();
    StartCoroutine(NextFrame([self = engine::Ref<Ads>(this)] {
        // The exchange empties the slot before the call, so the completion runs once and may
        // itself request another interstitial without having its new completion erased.
        if (self && self->onInterstitialClosed) std::exchange(self->onInterstitialClosed, nullptr)();
    }));
}

bool Ads::IsRewardVideoAvailable() const {
    return (networks_.primary && networks_.primary->RewardedLoaded()) ||
           (networks_.second && networks_.second->RewardedLoaded());
}

void Ads::ShowRewardedVideo(std::function<void(bool)> onDone) {
    rewardPending = true;
    // The outcome of the previous video is cleared before anything is shown, so an old payment
    // cannot count for this request.
    videoPaid_ = videoClosed_ = false;
    onRewardedDone = std::move(onDone);
    if (networks_.primary && networks_.primary->RewardedLoaded()) {
        networks_.primary->ShowRewarded();
        return;
    }
    LoadRewardedVideo();
    // The second network is asked even without a loaded video; if it reports rewardedShowFailed,
    // OnSecondEvent settles the request as unpaid.
    if (networks_.second) {
        networks_.second->ShowRewarded();
        return;
    }
    // With no network to ask, the caller still gets its answer, false, on the next frame.
    CloseSettled(false);
}

void Ads::OnPrimaryEvent(AdEvent event) {
    switch (event) {
        case AdEvent::bannerLoaded:
            bannerLoaded = true;
            engine::Log::Info("Banner Request true " + adsConfig->idBanner);
            break;
        case AdEvent::bannerFailed:
            bannerLoaded = false;
            engine::Log::Info("Banner Request false " + adsConfig->idBanner);
            break;
        case AdEvent::interstitialFailed: engine::Log::Info("sHOW FULL " + adsConfig->idInterstitial); break;
        case AdEvent::interstitialClosed:
            StartCoroutine(NextFrame([self = engine::Ref<Ads>(this)] {
                if (self && self->onInterstitialClosed) std::exchange(self->onInterstitialClosed, nullptr)();
            }));
            LoadInterstitial();
            currLoadInterstitial = 0;
            break;
        case AdEvent::rewarded:
            // Clearing rewardPending here makes the close event that follows a paid video break
            // out early below, so it is not treated as unpaid.
            rewardPending = false;
            videoPaid_ = true;
            currLoadVideo = 0;
            SettleVideoNextFrame();
            LoadRewardedVideo();
            break;
        case AdEvent::rewardedClosed:
            if (!rewardPending) break;
            currLoadVideo = 0;
            VideoClosedUnpaid();
            LoadRewardedVideo();
            break;
        case AdEvent::rewardedShowFailed: VideoClosedUnpaid(); break;
        default: break;
    }
}

void Ads::OnSecondEvent(AdEvent event) {
    switch (event) {
        case AdEvent::rewarded:
            rewardPending = false;
            videoPaid_ = true;
            SettleVideoNextFrame();
            break;
        case AdEvent::rewardedClosed:
            if (rewardPending) VideoClosedUnpaid();
            break;
        // A failed show returns at once and skips the two loads after the switch, which a reward
        // or a close goes on to.
        case AdEvent::rewardedShowFailed: CloseSettled(false); return;
        default: return;
    }
    LoadRewardedVideo();
    LoadSecondVideo();
}

// Some networks report the close before the reward: the outcome waits a frame for a late reward.
void Ads::VideoClosedUnpaid() {
    // videoPaid_ is left alone here, unlike in CloseSettled, so a reward that arrives before the
    // next frame still turns this close into a paid one.
    videoClosed_ = true;
    SettleVideoNextFrame();
}

void Ads::CloseSettled(bool paid) {
    videoPaid_ = paid;
    videoClosed_ = true;
    SettleVideoNextFrame();
}

void Ads::SettleVideoNextFrame() {
    StartCoroutine(NextFrame([self = engine::Ref<Ads>(this)] {
        // A close and a late reward each schedule this step. The first to run takes the
        // completion, and the second finds the slot empty and stops.
        if (!self || !self->onRewardedDone) return;
        // The flag is read now and not when the step was scheduled. For example, a close followed
        // by a reward in the same frame gives paid = true.
        const bool paid = self->videoPaid_;
        self->rewardPending = false;
        if (paid) ReportVideoCompleted();
        std::exchange(self->onRewardedDone, nullptr)(paid);
    }));
}

// A video watched to the end and paid counts for the video quests.
void Ads::ReportVideoCompleted() {
    if (EventDispatcher::instance) EventDispatcher::instance->PostEvent(EventID::Achievement, QuestKind::WatchVideo5);
}

void Ads::RateApp() { OpenStoreDetailsPage(); }

void Ads::ResetPlayerPref() { engine::PlayerPrefs::DeleteAll(); }
