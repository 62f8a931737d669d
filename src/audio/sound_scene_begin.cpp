/*
 * Plays a random track from the start and sends its effects through one channel, each new clip
 * replacing the one before.
 */
#include "audio/sound_scene_begin.h"

#include "platform/player_prefs.h"
#include "platform/random.h"

using engine::PlayerPrefs;

engine::Ref<SoundSceneBegin> SoundSceneBegin::instan;

void SoundSceneBegin::Start() {
    // An instance already set is kept, but a second player still goes on to start its music.
    if (!instan) instan = this;
    if (sourceMusic && !clipMusic.empty()) {
        sourceMusic->clip = clipMusic[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clipMusic.size())))];
        sourceMusic->Play();
    }
    // The switches are applied after playback was asked for, and this code does not read them
    // again later.
    if (sourceSingle) sourceSingle->enabled = PlayerPrefs::GetInt("SoundNormal", 1) == 1;
    if (sourceMusic) sourceMusic->enabled = PlayerPrefs::GetInt("SoundTrack", 1) == 1;
}

void SoundSceneBegin::RemapRefs(const engine::ObjectMap& map) {
    map.Remap(sourceSingle);
    map.Remap(sourceMusic);
}

void SoundSceneBegin::PlaySingle(const engine::AudioClipHandle& clip) {
    if (!sourceSingle) return;
    sourceSingle->clip = clip;
    sourceSingle->Play();
}

void SoundSceneBegin::PlayCoin() { PlaySingle(clipCoin); }

void SoundSceneBegin::PlayItem() { PlaySingle(clipItem); }
