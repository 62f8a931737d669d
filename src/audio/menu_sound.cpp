/*
 * Plays the menu's effects on one channel and a randomly picked track on another, both enabled or
 * disabled by the stored switches.
 */
#include "audio/menu_sound.h"

#include "platform/player_prefs.h"
#include "platform/random.h"

using engine::PlayerPrefs;

engine::Ref<MenuSound> MenuSound::instance;

void MenuSound::Start() {
    // A later MenuSound does not take over while instance is still set.
    if (!instance) instance = this;
    if (sourceMusic && !clipMusic.empty()) {
        sourceMusic->clip = clipMusic[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clipMusic.size())))];
        sourceMusic->Play();
    }
    FollowSwitches();
}

void MenuSound::FollowSwitches() {
    // A switch that was never stored counts as on, through the default of 1.
    if (sourceSingle) sourceSingle->enabled = PlayerPrefs::GetInt("SoundNormal", 1) == 1;
    if (sourceMusic) sourceMusic->enabled = PlayerPrefs::GetInt("SoundTrack", 1) == 1;
}

void MenuSound::RemapRefs(const engine::ObjectMap& map) {
    map.Remap(sourceSingle);
    map.Remap(sourceMusic);
}

void MenuSound::PlaySingle(const engine::AudioClipHandle& clip) {
    if (!sourceSingle) return;
    sourceSingle->clip = clip;
    sourceSingle->Play();
}

void MenuSound::PlayCoin() { PlaySingle(clipCoin); }

void MenuSound::PlayItem() { PlaySingle(clipItem); }
