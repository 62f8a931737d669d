#pragma once

#include <string>

#include "platform/component.h"
#include "platform/drawing_components.h"
#include "platform/object_ref.h"
#include "platform/ui_button.h"

namespace engine {
class HouseAds;
}

// Draws the house ads the ads service shows: the interstitial (its close button appears once it
// may be closed), the rewarded video with its countdown (closing it early pays nothing) and the
// banner strip. The overlay is made the first time there is something to show and then lives
// across scenes. A match is paused while an interstitial or a video covers it and gets its pause
// back when the ad closes.
class HouseAdPanels : public engine::Behaviour<HouseAdPanels> {
public:
    static constexpr const char* kPauseOwner = "PauseHouseAd";
    static constexpr float kDepthAboveCanvases = 10;

    engine::Ref<engine::GameObject> canvas;
    engine::Ref<engine::GameObject> interstitial, video, banner;
    engine::Ref<engine::Button> interstitialClose, videoClose;
    engine::Ref<engine::Text> videoCountdown;

    void Update() override;
    void RemapRefs(const engine::ObjectMap& map) override;

    // The countdown's words for the seconds a video still has to run.
    static std::string CountdownText(double secondsLeft);

private:
    engine::HouseAds* Showing() const;
    engine::HouseAds* BannerShown() const;
    void Build();
    void Show(engine::HouseAds* ad);
    void HoldMatchPause(bool adShowing);

    bool ownsMatchPause_ = false;
};
