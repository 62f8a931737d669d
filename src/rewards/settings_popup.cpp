#include "rewards/settings_popup.h"

#include "audio/menu_sound.h"
#include "audio/sound_manager.h"
#include "services/store_page.h"

namespace {
const char* SoundCaption(bool on) { return on ? "Sound On" : "Sound Off"; }
}  // namespace

void SettingsPopup::RemapRefs(const engine::ObjectMap& map) {
    PopupBase::RemapRefs(map);
    map.Remap(txtSound);
}

void SettingsPopup::OnShow() {
    if (txtSound && SoundManager::instance) txtSound->text = SoundCaption(!SoundManager::instance->CheckOffSoundNormal());
}

void SettingsPopup::OnClickRateGame() { OpenStoreDetailsPage(); }

void SettingsPopup::OnClickSound(engine::Text& text) {
    if (!SoundManager::instance) return;
    text.text = SoundCaption(SoundManager::instance->ControlSoundNormal());
    if (MenuSound::instance) MenuSound::instance->FollowSwitches();
}
