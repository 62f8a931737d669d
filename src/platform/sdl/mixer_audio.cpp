/*
 * Replays logged audio events through SDL_mixer. Update walks the log and hands each event to Play
 * or Stop, which split on the clip name: music goes to the single music stream, other clips to the
 * channel that ChannelOf ties to the event's source. Files are loaded on first use and kept until
 * the destructor. The constructor must open the device before anything is loaded, and the
 * destructor stops playback, frees the sounds and only then closes the device.
 */
#include "platform/sdl/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#ifdef __linux__
#include <dlfcn.h>
#endif

#include <algorithm>
#include <stdexcept>

#include "platform/log.h"

namespace engine::sdl {

namespace {

// Searching backwards from position 0 can match only at the start, so "sfx/music/a" is not music.
bool IsMusic(const std::string& clip) { return clip.rfind("music/", 0) == 0; }

// The fraction is cut off: 0.3 gives 38 of SDL_mixer's 128, and 1.5 is clamped to 128.
int MixVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME); }

#ifdef __linux__
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card libasound prints lines of its own for every device SDL tries before SDL
// gives up; the failure reaches the player once, from SDL's error. The library stays loaded (SDL
// loads the same one), so the handler stays set.
void QuietAlsaErrors() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    static void* const alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return;
    if (const auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&IgnoreAlsaError);
}
#else
void QuietAlsaErrors() {}
#endif

}  // namespace

MixerAudio::MixerAudio(std::filesystem::path soundsFolder) : folder_(std::move(soundsFolder)) {
    QuietAlsaErrors();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw std::runtime_error(std::string("no sound: ") + SDL_GetError());
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // A constructor that throws gets no destructor call, so the audio subsystem is shut down
        // here by hand.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error(std::string("no sound device: ") + Mix_GetError());
    }
    Mix_AllocateChannels(kChannels);
}

MixerAudio::~MixerAudio() {
    // Playback stops first because the mixer must not be using the chunks and music freed below.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [name, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    for (auto& [name, music] : music_)
        if (music) Mix_FreeMusic(music);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::Update() {
    for (const AudioEvent& event : log_.events()) {
        if (event.kind == AudioEvent::Kind::Play)
            Play(event);
        else
            Stop(event);
    }
    // Without this the same events would be applied again next frame.
    log_.Clear();
}

void MixerAudio::SetPaused(bool paused) {
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

void MixerAudio::Play(const AudioEvent& event) {
    if (IsMusic(event.clip)) {
        if (Mix_Music* music = Music(event.clip)) {
            Mix_VolumeMusic(MixVolume(event.volume));
            Mix_PlayMusic(music, event.loop ? -1 : 0);
        }
        return;
    }
    Mix_Chunk* chunk = Chunk(event.clip);
    if (!chunk) return;
    const int channel = ChannelOf(event.source);
    Mix_Volume(channel, MixVolume(event.volume));
    Mix_PlayChannel(channel, chunk, event.loop ? -1 : 0);
}

void MixerAudio::Stop(const AudioEvent& event) {
    if (IsMusic(event.clip)) {
        Mix_HaltMusic();
        return;
    }
    // Looked up without ChannelOf, so stopping a source that has not played takes no channel from
    // the ring.
    auto it = channels_.find(event.source);
    if (it != channels_.end()) Mix_HaltChannel(it->second);
}

int MixerAudio::ChannelOf(const std::string& source) {
    auto it = channels_.find(source);
    if (it != channels_.end()) return it->second;
    // More channel objects than mixer channels share them round the ring.
    const int channel = nextChannel_;
    // With 32 channels the 33rd source gets channel 0 again, beside the first, and a source keeps
    // its number from then on.
    nextChannel_ = (nextChannel_ + 1) % kChannels;
    return channels_[source] = channel;
}

Mix_Chunk* MixerAudio::Chunk(const std::string& clip) {
    auto it = chunks_.find(clip);
    if (it != chunks_.end()) return it->second;
    const auto file = folder_ / (clip + ".wav");
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) Log::Error("sound \"" + file.string() + "\" cannot be played: " + Mix_GetError());
    // A null is stored too, so a file that fails to load is tried and logged once, not at each
    // play.
    return chunks_[clip] = chunk;
}

Mix_Music* MixerAudio::Music(const std::string& clip) {
    auto it = music_.find(clip);
    if (it != music_.end()) return it->second;
    const auto file = folder_ / (clip + ".wav");
    Mix_Music* music = Mix_LoadMUS(file.c_str());
    if (!music) Log::Error("music \"" + file.string() + "\" cannot be played: " + Mix_GetError());
    return music_[clip] = music;
}

}  // namespace engine::sdl
