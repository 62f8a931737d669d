/*
 * Offers a reward video and holds the button back until the wait is over. Start reads the seconds
 * left and either enables the button or begins the one-second tick of CountTimer. A rewarded video
 * restarts that wait through StartCountTimer, and OnDisable stores what is left of it.
 */
#include "menu/free_video_button.h"

#include <cstdio>

#include "menu/menu_canvas.h"
#include "platform/game_object.h"
#include "rewards/free_video.h"
#include "services/ads.h"

void FreeVideoButton::RemapRefs(const engine::ObjectMap& map) {
    map.Remap(btnVideo);
    map.Remap(txtCountVideo);
    map.Remap(popup);
    map.Remap(btnYes);
    map.Remap(btnNo);
}

std::string FreeVideoButton::Countdown(int seconds) {
    char text[16];
    // 3725 seconds give "01:02:05"; snprintf cuts longer text to fit the buffer.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
    return text;
}

void FreeVideoButton::Start() {
    engine::Ref<FreeVideoButton> self(this);
    const auto bind = [&](engine::Ref<engine::Button>& button, auto action) {
        if (button) button->AddListener([self, action] {
            if (self) action(*self);
        });
    };
    bind(btnVideo, [](FreeVideoButton& b) {
        if (b.popup) b.popup->SetActive(true);
    });
    bind(btnNo, [](FreeVideoButton& b) {
        if (b.popup) b.popup->SetActive(false);
    });
    bind(btnYes, [](FreeVideoButton& b) { b.Yes(); });
    timer = static_cast<float>(FreeVideo::SecondsLeft());
    if (timer <= 0) {
        if (txtCountVideo) txtCountVideo->text = "FREE COIN";
        if (btnVideo) btnVideo->interactable = true;
        return;
    }
    if (btnVideo) btnVideo->interactable = false;
    InvokeRepeating(&FreeVideoButton::CountTimer, 0, 1);
}

void FreeVideoButton::CountTimer() {
    // The test comes before the subtraction: from 2 the ticks show 00:00:01, then 00:00:00, and
    // the third enables the button.
    if (timer <= 0) {
        if (txtCountVideo) txtCountVideo->text = "FREE VIDEO";
        if (btnVideo) btnVideo->interactable = true;
        return;
    }
    timer -= 1;
    if (txtCountVideo) txtCountVideo->text = Countdown(static_cast<int>(timer));
}

void FreeVideoButton::StartCountTimer() {
    timer = FreeVideo::kWaitSeconds;
    // Stored now, so that a game killed in the menu keeps the wait.
    FreeVideo::SetVideo();
    if (btnVideo) btnVideo->interactable = false;
    // An earlier repeat may still be ticking, since CountTimer doesn't cancel it at zero; two
    // repeats would count two seconds per second.
    CancelInvoke(&FreeVideoButton::CountTimer);
    InvokeRepeating(&FreeVideoButton::CountTimer, 0, 1);
}

void FreeVideoButton::OnDisable() {
    if (timer > 0) FreeVideo::SaveWait(static_cast<int>(timer));
}

void FreeVideoButton::Yes() {
    if (popup) popup->SetActive(false);
    if (!Ads::instance || !Ads::instance->IsRewardVideoAvailable()) return;
    engine::Ref<FreeVideoButton> self(this);
    Ads::instance->ShowRewardedVideo([self](bool rewarded) {
        // A video that ends without a reward neither pays nor starts the wait.
        if (!self || !rewarded) return;
        if (MenuCanvas::instance) MenuCanvas::instance->SaveCoin(kGcoin, true);
        self->StartCountTimer();
    });
}
