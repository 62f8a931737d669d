#pragma once

#include "platform/audio_clip.h"
#include "platform/component.h"

namespace engine {

// A sound channel on an object, holding one clip at a time. Play starts the clip from the
// beginning, cutting off whatever the channel was playing. A one-shot plays for its clip's
// length in real time; a looping channel plays until stopped. A disabled channel, or one on an
// inactive object, is silent: Play does nothing and it reads as not playing. Deactivating the
// object stops the channel.
class AudioSource : public Behaviour<AudioSource> {
public:
    AudioSource() = default;
    // A copy takes the settings, not the playback.
    AudioSource(const AudioSource& other);

    AudioClipHandle clip;
    float volume = 1;
    bool loop = false;

    void Play();
    void Stop();
    bool isPlaying() const;

    void OnDisable() override;

private:
    bool Audible() const;
    // Started and not yet over, whatever the channel's switches.
    bool Sounding() const;

    bool playing_ = false;
    double startedAt_ = 0;
};

}  // namespace engine
