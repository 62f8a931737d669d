/*
 * Plays effects, loops and music on separate channels, all steered by two stored switches. Start
 * claims the shared instance, brings the channels in line with the switches and sets up the
 * repeating music check. The effects switch is read from the settings again before each effect or
 * loop is played, while the music switch changes only the volume. Each loop channel remembers the
 * id that last started it, and a stop from another id is ignored.
 */
#include "audio/sound_manager.h"

#include "platform/engine.h"
#include "platform/player_prefs.h"
#include "platform/random.h"
#include "platform/single_instance.h"

using engine::PlayerPrefs;

engine::Ref<SoundManager> SoundManager::instance;

namespace {
constexpr float kMusicCheckPeriod = 23;
}  // namespace

void SoundManager::Start() {
    // A false result ends Start here, before any switch is stored or the music check is scheduled.
    if (!engine::KeepSingleInstance(this, instance)) return;
    if (PlayerPrefs::GetInt("SoundNormal", 1) == 1) {
        OnSoundNormal();
        SetCaption("Sound On");
        for (auto* loop : LoopChannels()) loop->volume = 1;
    } else {
        OffSoundNormal();
        SetCaption("Sound Off");
    }
    // The stored music switch holds from the start too, not only from the first toggle.
    if (musicSource) musicSource->volume = PlayerPrefs::GetInt("SoundTrack", 1) == 1 ? 1.0f : 0.0f;
    InvokeRepeating(&SoundManager::CheckMusic, 0, kMusicCheckPeriod);
    engine::Object::DontDestroyOnLoad(gameObject());
    // A store without this mark reads 1, so both switches are forced on, over whatever was applied
    // above; the stored 2 keeps later starts from doing it again.
    if (PlayerPrefs::GetInt("CheckBugSound111", 1) == 1) {
        PlayerPrefs::SetInt("CheckBugSound111", 2);
        OnSoundTrack();
        OnSoundNormal();
    }
}

void SoundManager::RemapRefs(const engine::ObjectMap& map) {
    for (auto* ref : {&sourceLoopLaser, &sourceLoopSlow, &sourceLoopBurnFire, &sourceLoopLight, &musicSource})
        map.Remap(*ref);
    for (auto& ref : singleSources) map.Remap(ref);
    map.Remap(textButtonSoundNormal);
}

void SoundManager::PlaySingle(const engine::AudioClipHandle& clip) {
    if (CheckOffSoundNormal() || singleSources.empty()) return;
    // With three channels the count runs 0, 1, 2; the next call finds 3, goes back to 0 and reuses
    // the first channel. The count also moves on past an empty channel, whose sound is dropped.
    if (countSound < 0 || countSound >= static_cast<int>(singleSources.size())) countSound = 0;
    if (auto* channel = singleSources[static_cast<std::size_t>(countSound)].get()) {
        channel->clip = clip;
        channel->Play();
    }
    ++countSound;
}

// Starting a loop takes the channel over from any earlier owner. With effects off nothing is
// recorded, so the earlier id stays the owner.
void SoundManager::PlayLoop(engine::AudioSource* source, int& owner, const engine::AudioClipHandle& clip, int id) {
    if (CheckOffSoundNormal() || !source) return;
    owner = id;
    source->clip = clip;
    source->Play();
}

// If gun 4 starts a loop and gun 7 then starts it again, a stop from 4 is ignored and 7 ends it.
// With effects off there is nothing to do: OffSoundNormal has already disabled the channel and
// cleared its clip.
void SoundManager::StopLoop(engine::AudioSource* source, int owner, int id) {
    if (CheckOffSoundNormal() || !source || id != owner) return;
    source->Stop();
    source->clip = nullptr;
}

void SoundManager::PlayLaserLoop(const engine::AudioClipHandle& clip, int id) {
    PlayLoop(sourceLoopLaser.get(), laserOldIndex, clip, id);
}

void SoundManager::StopLaserLoop(const engine::AudioClipHandle&, int id) {
    StopLoop(sourceLoopLaser.get(), laserOldIndex, id);
}

void SoundManager::PlaySlowLoop(const engine::AudioClipHandle& clip, int id) {
    PlayLoop(sourceLoopSlow.get(), slowOldIndex, clip, id);
}

void SoundManager::StopSlowLoop(const engine::AudioClipHandle&, int id) {
    StopLoop(sourceLoopSlow.get(), slowOldIndex, id);
}

void SoundManager::PlayBurnFireLoop(const engine::AudioClipHandle& clip, int id) {
    PlayLoop(sourceLoopBurnFire.get(), burnFireOldIndex, clip, id);
}

void SoundManager::StopBurnFireLoop(const engine::AudioClipHandle&, int id) {
    StopLoop(sourceLoopBurnFire.get(), burnFireOldIndex, id);
}

void SoundManager::PlayLightLoop(const engine::AudioClipHandle& clip, int id) {
    PlayLoop(sourceLoopLight.get(), lightOldIndex, clip, id);
}

void SoundManager::StopLightLoop(const engine::AudioClipHandle&, int id) {
    StopLoop(sourceLoopLight.get(), lightOldIndex, id);
}

void SoundManager::StopAllSoundLoop() {
    for (auto* loop : LoopChannels()) loop->Stop();
}

// Each switch flips from its own stored value, so the two can stay opposite: music on with effects
// off becomes music off with effects on.
bool SoundManager::ControlSoundNormal() {
    ControlSoundTrack();
    if (CheckOffSoundNormal()) {
        OnSoundNormal();
        return true;
    }
    OffSoundNormal();
    return false;
}

bool SoundManager::ControlSoundTrack() {
    if (PlayerPrefs::GetInt("SoundTrack", 1) == 1) {
        OffSoundTrack();
        return false;
    }
    OnSoundTrack();
    return true;
}

bool SoundManager::CheckOffSoundNormal() const { return PlayerPrefs::GetInt("SoundNormal", 1) == 0; }

void SoundManager::CheckMusic() {
    if (clipMusic.empty() || !musicSource) return;
    // The track is drawn before the playing check, so a random number is used up even when the
    // current music goes on.
    const auto& track = clipMusic[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clipMusic.size())))];
    if (musicSource->isPlaying()) return;
    musicSource->clip = track;
    musicSource->Play();
}

void SoundManager::OnSoundNormal() {
    PlayerPrefs::SetInt("SoundNormal", 1);
    for (auto* loop : LoopChannels()) loop->enabled = true;
    for (auto& single : singleSources)
        if (single) single->enabled = true;
}

void SoundManager::OffSoundNormal() {
    PlayerPrefs::SetInt("SoundNormal", 0);
    for (auto* loop : LoopChannels()) {
        loop->enabled = false;
        // The clip goes too, so after effects are switched back on a loop channel stays empty
        // until the next PlayLoop.
        loop->clip = nullptr;
    }
    for (auto& single : singleSources)
        if (single) single->enabled = false;
}

void SoundManager::OnSoundTrack() {
    PlayerPrefs::SetInt("SoundTrack", 1);
    if (musicSource) musicSource->volume = 1;
}

void SoundManager::OffSoundTrack() {
    PlayerPrefs::SetInt("SoundTrack", 0);
    // The channel is muted, not stopped, so CheckMusic goes on starting tracks while music is off.
    if (musicSource) musicSource->volume = 0;
}

// Empty references are left out, so callers can use each pointer without a null test.
std::vector<engine::AudioSource*> SoundManager::LoopChannels() const {
    std::vector<engine::AudioSource*> out;
    for (const auto* ref : {&sourceLoopLaser, &sourceLoopSlow, &sourceLoopBurnFire, &sourceLoopLight})
        if (auto* source = ref->get()) out.push_back(source);
    return out;
}

void SoundManager::SetCaption(const char* caption) {
    if (textButtonSoundNormal) textButtonSoundNormal->text = caption;
}
