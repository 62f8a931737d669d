#include "rewards/money_video.h"

#include "gameplay_ui/match_input.h"
#include "platform/game_object.h"
#include "services/ads.h"
#include "shop/shop_controller.h"

engine::Ref<MoneyVideo> MoneyVideo::instance;

void MoneyVideo::Start() {
    if (!instance) instance = this;
}

void MoneyVideo::RemapRefs(const engine::ObjectMap& map) { map.Remap(questionPopup); }

bool MoneyVideo::PopupShown() const { return questionPopup && questionPopup->activeSelf(); }

void MoneyVideo::OnVideoToAddMoney() {
    const MatchInput* input = MatchInput::instance.get();
    if ((input && input->isSetting) || ShopController::isShopOn) return;
    popupOpened = true;
    ShowPopup(true);
}

void MoneyVideo::No() { ShowPopup(false); }

void MoneyVideo::Yes() {
    if (!Ads::instance) return;
    engine::Ref<MoneyVideo> self(this);
    Ads::instance->ShowRewardedVideo([self](bool rewarded) {
        if (!self || !rewarded) return;
        self->popupOpened = false;
        // The match's free cash comes once, however often the popup is answered.
        if (MatchInput::instance && !MatchInput::instance->isBuyOnce) MatchInput::instance->GetMoney();
        // A "no" may have closed the question (and given the pause back) while the video ran.
        if (self->PopupShown()) self->ShowPopup(false);
    });
}

void MoneyVideo::ShowPopup(bool shown) {
    if (questionPopup) questionPopup->SetActive(shown);
    if (MatchInput::instance) MatchInput::instance->PauseGameVideoMoney();
}
