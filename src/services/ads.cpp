/*
 * Answers each ad request one frame later through a coroutine, with false for a rewarded video.
 */
#include "services/ads.h"

#include "platform/single_instance.h"

engine::Ref<Ads> Ads::instance;

void Ads::Awake() { engine::KeepSingleInstance(this, instance); }

// Taken by value, so the coroutine owns the callback while it is suspended.
engine::Routine Ads::NextFrame(std::function<void()> completion) {
    co_await engine::WaitForFrame{};
    completion();
}

void Ads::ShowInterstitial(std::function<void()> onClosed) {
    ++interstitialRequests;
    StartCoroutine(NextFrame(std::move(onClosed)));
}

void Ads::ShowRewardedVideo(std::function<void(bool)> onDone) {
    StartCoroutine(NextFrame([onDone = std::move(onDone)] { onDone(false); }));
}
