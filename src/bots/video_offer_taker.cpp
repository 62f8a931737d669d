#include "bots/video_offer_taker.h"

#include <utility>

#include "bots/screen_targets.h"
#include "gameplay_ui/match_input.h"
#include "platform/game_object.h"
#include "rewards/health_video.h"
#include "rewards/money_video.h"
#include "services/ads.h"
#include "services/house_ad_panels.h"

namespace {

bool TapObject(engine::HeadlessRunner& run, const engine::GameObject* o) {
    const auto at = o && o->activeInHierarchy() ? ScreenPointOf(*o) : std::nullopt;
    if (!at) return false;
    run.Tap(*at);
    return true;
}

bool VideoShowing() {
    const auto* panels = Ads::instance ? Ads::instance->gameObject()->GetComponent<HouseAdPanels>() : nullptr;
    return panels && panels->video && panels->video->activeInHierarchy();
}

bool Shown(const engine::Ref<engine::GameObject>& popup) { return popup && popup->activeSelf(); }

bool TapAnswer(engine::HeadlessRunner& run, engine::GameObject& popup, const char* answer) {
    engine::GameObject* body = popup.Find("Body");
    return TapObject(run, body ? body->Find(answer) : nullptr);
}

}  // namespace

bool VideoOfferTaker::Act(engine::HeadlessRunner& run) {
    // The reward comes a frame after the video closes: one decision more is left to it.
    if (VideoShowing() || std::exchange(afterVideo_, false)) {
        afterVideo_ = VideoShowing();
        return true;
    }
    HealthVideo* health = HealthVideo::instance.get();
    MoneyVideo* money = MoneyVideo::instance.get();
    if (health && Shown(health->questionPopup)) return TapAnswer(run, *health->questionPopup, "Yes");
    if (money && Shown(money->questionPopup)) {
        const char* answer = moneyAsked_ ? "No" : "Yes";
        moneyAsked_ = true;
        return TapAnswer(run, *money->questionPopup, answer);
    }
    // A health video that did not pay keeps its question marked open: that offer is left alone.
    if (health && health->buttonPlusOn && !health->popupOpened && health->button &&
        TapObject(run, health->button->gameObject()))
        return true;
    const MatchInput* input = MatchInput::instance.get();
    return input && !moneyAsked_ && TapObject(run, input->btnGetMoneyInGame.get());
}
