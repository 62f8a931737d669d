/*
 * Draws the ads of networks that are HouseAds and holds the match paused while one covers the
 * screen. Each frame Update asks the networks held by Ads what is showing, then sets the panels to
 * match, so the networks own the state and the panels only mirror it. The canvas is built when the
 * first ad or banner appears and is kept across scene loads. Close buttons act on the network, and
 * the panel disappears on a following update.
 */
#include "services/house_ad_panels.h"

#include <cmath>

#include "gameplay_ui/match_input.h"
#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/house_ads.h"
#include "platform/ray_collider.h"
#include "services/ads.h"

using engine::GameObject;
using engine::HouseAds;

namespace {

// Apart from the scenes' canvases, so that neither camera sees the other's controls.
constexpr engine::Vector3 kOrigin{0, 2000, 0};
constexpr float kScreenWidth = 8.54f, kScreenHeight = 4.8f;
constexpr float kBannerY = -2.1f;

// The cast gives null for an empty pointer and for a network of another kind, so callers treat
// both as nothing to draw.
HouseAds* AsHouseAds(const std::shared_ptr<engine::AdsNetwork>& network) { return dynamic_cast<HouseAds*>(network.get()); }

GameObject* Child(GameObject* parent, const char* name, const engine::Vector3& local) {
    GameObject* o = engine::Engine::Get().CreateObject(name, parent);
    o->SetLocalPosition(local);
    return o;
}

void Picture(GameObject* o, const char* sprite) { o->AddComponent<engine::Image>()->sprite = engine::SpriteNamed(sprite); }

// A screen-wide dim that takes every press, so nothing under the ad answers.
GameObject* Cover(GameObject* canvas, const char* name, const char* card) {
    GameObject* cover = Child(canvas, name, {0, 0, 0});
    Picture(cover, "ads/dim");
    cover->AddComponent<engine::RayCollider>()->size = {kScreenWidth, kScreenHeight, 0};
    // This Button has no listener on purpose: together with the screen-wide collider it takes the
    // press and does nothing with it.
    cover->AddComponent<engine::Button>();
    Picture(Child(cover, "Card", {0, 0.1f, -0.1f}), card);
    cover->SetActive(false);
    return cover;
}

engine::Button* CloseButton(GameObject* cover, const char* name) {
    GameObject* close = Child(cover, name, {2.75f, 1.6f, -0.2f});
    Picture(close, "ads/close");
    close->AddComponent<engine::RayCollider>()->size = {0.56f, 0.56f, 0};
    auto* button = close->AddComponent<engine::Button>();
    button->AddListener([] {
        if (!Ads::instance) return;
        // The showing ad is looked up at the press, not when the button is built, so one listener
        // serves both networks.
        for (const auto& network : {Ads::instance->networks().primary, Ads::instance->networks().second})
            if (HouseAds* ad = AsHouseAds(network); ad && ad->showing() != HouseAds::Showing::none) ad->Close();
    });
    return button;
}

}  // namespace

// Every object reference the panels keep is listed here; a new reference field needs its own line,
// or it would not be remapped with the others.
void HouseAdPanels::RemapRefs(const engine::ObjectMap& map) {
    map.Remap(canvas);
    map.Remap(interstitial);
    map.Remap(video);
    map.Remap(banner);
    map.Remap(interstitialClose);
    map.Remap(videoClose);
    map.Remap(videoCountdown);
}

std::string HouseAdPanels::CountdownText(double secondsLeft) {
    if (secondsLeft <= 0) return "Reward earned!";
    // Rounding up keeps a part of a second visible: 4.2 gives "Reward in 5 s" and 0.3 gives
    // "Reward in 1 s", and the earned text appears only at zero or below.
    return "Reward in " + std::to_string(static_cast<int>(std::ceil(secondsLeft))) + " s";
}

HouseAds* HouseAdPanels::Showing() const {
    if (!Ads::instance) return nullptr;
    // The primary network is looked at first, so its ad is the one drawn if both are showing.
    for (const auto& network : {Ads::instance->networks().primary, Ads::instance->networks().second})
        if (HouseAds* ad = AsHouseAds(network); ad && ad->showing() != HouseAds::Showing::none) return ad;
    return nullptr;
}

HouseAds* HouseAdPanels::BannerShown() const {
    if (!Ads::instance) return nullptr;
    HouseAds* ad = AsHouseAds(Ads::instance->networks().primary);
    return ad && ad->bannerShown() ? ad : nullptr;
}

void HouseAdPanels::Update() {
    HouseAds* showing = Showing();
    const bool bannerShown = BannerShown() != nullptr;
    // Before the first ad nothing is built. Once the canvas exists the update must run on without
    // an ad too, to hide the panels and release the pause.
    if (!canvas && !showing && !bannerShown) return;
    if (!canvas) Build();
    banner->SetActive(bannerShown);
    Show(showing);
    HoldMatchPause(showing != nullptr);
}

void HouseAdPanels::Show(HouseAds* ad) {
    const HouseAds::Showing what = ad ? ad->showing() : HouseAds::Showing::none;
    interstitial->SetActive(what == HouseAds::Showing::interstitial);
    video->SetActive(what == HouseAds::Showing::rewarded);
    // The interstitial's close button follows CanClose, while the video's close button is not
    // switched here and stays as built.
    if (what == HouseAds::Showing::interstitial) interstitialClose->gameObject()->SetActive(ad->CanClose());
    if (what == HouseAds::Showing::rewarded) videoCountdown->text = CountdownText(ad->VideoSecondsLeft());
}

void HouseAdPanels::HoldMatchPause(bool adShowing) {
    MatchInput* match = MatchInput::instance.get();
    if (!match) {
        // Without a match there is no pause to give back, and forgetting the ownership keeps it
        // from carrying over to the next match.
        ownsMatchPause_ = false;
        return;
    }
    const bool ours = match->typePauseOld && *match->typePauseOld == kPauseOwner;
    // A pause is taken only from a running match: one that already has a pause owner, or a time
    // scale below 0.1, is left as it is. ownsMatchPause_ keeps the call from being repeated every
    // frame.
    if (adShowing && !ownsMatchPause_ && !match->typePauseOld && engine::Time::timeScale() >= 0.1f) {
        match->PauseGame(kPauseOwner);
        ownsMatchPause_ = true;
    } else if (!adShowing && ownsMatchPause_) {
        // Calling PauseGame again with the same owner ends the pause. It is called only while
        // typePauseOld still names this owner, so a pause that has since passed to another is not
        // disturbed.
        if (ours) match->PauseGame(kPauseOwner);
        ownsMatchPause_ = false;
    }
}

void HouseAdPanels::Build() {
    engine::Engine& e = engine::Engine::Get();
    GameObject* root = engine::CreateOverlayCanvas(e, "HouseAdCanvas");
    root->SetPosition(kOrigin);
    // The depth is raised above that of the ordinary canvases, so the ads are drawn over them.
    root->Find("CanvasCamera")->GetComponent<engine::Camera>()->depth = engine::Canvas::kDepth + kDepthAboveCanvases;
    e.DontDestroyOnLoad(root);
    canvas = root;
    banner = Child(root, "Banner", {0, kBannerY, 0});
    Picture(banner.get(), "ads/banner");
    interstitial = Cover(root, "btnHouseAdInterstitial", "ads/interstitial");
    interstitialClose = CloseButton(interstitial.get(), "btnHouseAdClose");
    video = Cover(root, "btnHouseAdVideo", "ads/video");
    videoClose = CloseButton(video.get(), "btnHouseAdClose");
    // The countdown hangs under the card made by Cover, so it is shown and hidden with the video
    // panel, and the name "Card" must match the one used there.
    auto* countdown = Child(video->Find("Card"), "Countdown", {0, -1.35f, -0.1f})->AddComponent<engine::Text>();
    countdown->fitWidth = 4.6f;
    videoCountdown = countdown;
}
