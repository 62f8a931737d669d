/*
 * Offers a rewarded video when health runs low in a match. Update turns the button on, a tap opens
 * the question popup, and Yes shows the video, whose callback sets the health and switches this
 * object off. popupOpened links the steps: it stops Update from renewing the offer until a video
 * has paid.
 */
#include "rewards/health_video.h"

#include "gameplay_ui/match_input.h"
#include "match/game_controller.h"
#include "platform/game_object.h"
#include "platform/ui_button.h"
#include "rewards/money_video.h"
#include "services/ads.h"
#include "shop/shop_controller.h"

engine::Ref<HealthVideo> HealthVideo::instance;
int HealthVideo::numberWatchVideoToAddHealth = 2;

void HealthVideo::Awake() {
    // The first instance keeps the slot; a later one does not replace it.
    if (!instance) instance = this;
}

void HealthVideo::Start() { OnOffButtonPlus(false); }

void HealthVideo::RemapRefs(const engine::ObjectMap& map) {
    map.Remap(button);
    map.Remap(questionPopup);
    map.Remap(plusMark);
}

// The button is shown as soon as a video is available while health is low.
void HealthVideo::Update() {
    const GameController* game = GameController::instance.get();
    // The test is strict: health 19 brings the offer and 20 does not. After a No, popupOpened
    // stays true, but the button already on screen is not hidden, so it can be tapped again.
    if (!popupOpened && game && game->health < kOfferedBelowHealth) OnOffButtonPlus(true);
}

void HealthVideo::OnOffButtonPlus(bool isOn) {
    // A missing video blocks turning on alone; turning off goes through regardless.
    if (isOn && Ads::instance && !Ads::instance->IsRewardVideoAvailable()) return;
    buttonPlusOn = isOn;
    if (button) {
        button->interactable = isOn;
        button->gameObject()->SetActive(isOn);
    }
    if (plusMark) plusMark->SetActive(isOn);
}

void HealthVideo::OnVideoToAddHealth() {
    const MatchInput* input = MatchInput::instance.get();
    const bool moneyPopupOpen = MoneyVideo::instance && MoneyVideo::instance->PopupShown();
    if ((input && input->isSetting) || ShopController::isShopOn || moneyPopupOpen) return;
    popupOpened = true;
    ShowPopup(true);
}

void HealthVideo::No() { ShowPopup(false); }

void HealthVideo::Yes() {
    // The popup is closed first, so a missing ad service still leaves it closed and the pause call
    // made.
    ShowPopup(false);
    if (!Ads::instance) return;
    engine::Ref<HealthVideo> self(this);
    Ads::instance->ShowRewardedVideo([self](bool rewarded) {
        // The match may have ended while the video ran, so the reference is tested before use. An
        // unrewarded video leaves the state as it was.
        if (!self || !rewarded) return;
        self->popupOpened = false;
        self->buttonPlusOn = false;
        if (self->plusMark) self->plusMark->SetActive(false);
        if (GameController::instance) GameController::instance->SetHealth(self->healthToAdd);
        self->gameObject()->SetActive(false);
    });
}

// Opening or closing the popup pauses or resumes the match.
void HealthVideo::ShowPopup(bool shown) {
    // The popup is switched before the pause call, and No and Yes both pass through here, so each
    // opening and closing is matched by one call.
    if (questionPopup) questionPopup->SetActive(shown);
    if (MatchInput::instance) MatchInput::instance->PauseGameVideoAddHealth();
}
