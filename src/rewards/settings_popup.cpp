/*
 * Runs the buttons of the settings popup and keeps its two texts current. OnShow refreshes the
 * sound caption and empties the restore line; OnClickRestore writes a progress text there and
 * replaces it with the outcome when the purchaser reports one.
 */
#include "rewards/settings_popup.h"

#include <string>

#include "audio/menu_sound.h"
#include "audio/sound_manager.h"
#include "services/ads.h"
#include "services/store_page.h"
#include "shop/purchaser.h"

namespace {

const char* SoundCaption(bool on) { return on ? "Sound On" : "Sound Off"; }

std::string RestoreMessage(const Purchaser::RestoreOutcome& outcome) {
    using Status = Purchaser::RestoreOutcome::Status;
    if (outcome.status == Status::NotReady) return "The store is not ready. Try again later.";
    if (outcome.status == Status::Failed) return "The store could not restore your purchases.";
    if (outcome.restored.empty()) return "No purchases to restore.";
    std::string text = "Restored: ";
    // The separator goes before each name but the first, as in "Restored: A, B".
    for (std::size_t i = 0; i < outcome.restored.size(); ++i) text += (i ? ", " : "") + outcome.restored[i];
    return text;
}

}  // namespace

void SettingsPopup::RemapRefs(const engine::ObjectMap& map) {
    PopupBase::RemapRefs(map);
    map.Remap(txtSound);
    map.Remap(txtRestore);
}

void SettingsPopup::OnShow() {
    // The check answers true when the sound is off, while the caption wants to know whether it is
    // on.
    if (txtSound && SoundManager::instance) txtSound->text = SoundCaption(!SoundManager::instance->CheckOffSoundNormal());
    if (txtRestore) txtRestore->text.clear();
}

void SettingsPopup::OnClickRateGame() { OpenStoreDetailsPage(); }

void SettingsPopup::OnClickMoreGame() {
    if (Ads::instance) Ads::instance->MoreGame();
}

void SettingsPopup::OnClickRestore() {
    // Captures the text's reference, not the popup, so a late outcome touches nothing but the
    // text, and that only while it exists.
    const auto show = [text = txtRestore](const Purchaser::RestoreOutcome& outcome) {
        if (text) text->text = RestoreMessage(outcome);
    };
    if (!Purchaser::instance) {
        show({});
        return;
    }
    // Written before the request, so that it cannot overwrite an outcome that is delivered at
    // once.
    if (txtRestore) txtRestore->text = kRestoring;
    Purchaser::instance->RestorePurchases(show);
}

void SettingsPopup::OnClickSound(engine::Text& text) {
    if (!SoundManager::instance) return;
    text.text = SoundCaption(SoundManager::instance->ControlSoundNormal());
    if (MenuSound::instance) MenuSound::instance->FollowSwitches();
}
