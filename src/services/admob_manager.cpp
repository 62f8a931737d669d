/*
 * Answers ad requests without showing an ad: each request starts a coroutine that waits one frame
 * and then calls back, a rewarded video with false.
 */
#include "services/admob_manager.h"

#include "platform/single_instance.h"

engine::Ref<AdmobManager> AdmobManager::instan;

void AdmobManager::Awake() { engine::KeepSingleInstance(this, instan); }

engine::Routine AdmobManager::NextFrame(std::function<void()> completion) {
    // Callers get their answer after the request has returned.
    co_await engine::WaitForFrame{};
    completion();
}

void AdmobManager::ShowInterstitial(std::function<void()> onClosed) {
    ++interstitialRequests;
    StartCoroutine(NextFrame(std::move(onClosed)));
}

void AdmobManager::ShowRewardedVideo(std::function<void(bool)> onDone) {
    StartCoroutine(NextFrame([onDone = std::move(onDone)] { onDone(false); }));
}
