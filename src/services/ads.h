#pragma once

#include <functional>

#include "platform/component.h"
#include "platform/object_ref.h"

// The ads service. Until ad providers exist no ad is ever ready: an interstitial closes, and a
// rewarded video ends unrewarded, one frame after it was asked for.
class Ads : public engine::Behaviour<Ads> {
public:
    static engine::Ref<Ads> instance;

    void Awake() override;
    bool IsRewardVideoAvailable() const { return false; }
    void ShowInterstitial(std::function<void()> onClosed);
    void ShowRewardedVideo(std::function<void(bool rewarded)> onDone);
    void RateApp() {}
    void MoreGame() {}

    int interstitialRequests = 0;

private:
    engine::Routine NextFrame(std::function<void()> completion);
};
