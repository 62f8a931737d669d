#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/audio_log.h"

typedef struct Mix_Chunk Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine::sdl {

// Plays what the engine's sound channels do through SDL_mixer: it listens to the audio log and,
// once a frame, starts and stops sounds to match. Each channel object gets a mixer channel of its
// own, so a new one-shot on it cuts off the old one as the engine says; clips named "music/..." go
// to the mixer's music stream. Clip NAME is the file NAME.wav under the sounds folder.
class MixerAudio {
public:
    // Throws std::runtime_error when no audio device can be opened.
    explicit MixerAudio(std::filesystem::path soundsFolder);
    ~MixerAudio();
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    // Applies the channel events of the frame just run.
    void Update();
    void SetPaused(bool paused);

private:
    static constexpr int kChannels = 32;

    void Play(const AudioEvent& event);
    void Stop(const AudioEvent& event);
    int ChannelOf(const std::string& source);
    Mix_Chunk* Chunk(const std::string& clip);
    Mix_Music* Music(const std::string& clip);

    std::filesystem::path folder_;
    AudioLog log_;
    std::map<std::string, int> channels_;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<std::string, Mix_Music*> music_;
    int nextChannel_ = 0;
};

}  // namespace engine::sdl
