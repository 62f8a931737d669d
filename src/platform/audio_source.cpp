/*
 * Works out playback from a start time instead of a finish event: Play stamps the real time and
 * Sounding compares it with the clip's length on each query, so playing_ stays true after a
 * one-shot runs out.
 */
#include "platform/audio_source.h"

#include "platform/audio_log.h"
#include "platform/engine.h"

namespace engine {

AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other), clip(other.clip), volume(other.volume), loop(other.loop) {}

bool AudioSource::Audible() const { return clip && isActiveAndEnabled(); }

void AudioSource::Play() {
    if (!Audible()) return;
    playing_ = true;
    startedAt_ = Engine::Get().realTime();
    AudioLog::Record({AudioEvent::Kind::Play, clip->name, gameObject()->name(), volume, loop, startedAt_});
}

void AudioSource::Stop() {
    // Read before playing_ is cleared, so a one-shot that has already run out records no Stop.
    const bool wasSounding = Sounding();
    playing_ = false;
    if (wasSounding)
        AudioLog::Record({AudioEvent::Kind::Stop, clip->name, gameObject()->name(), volume, loop,
                          Engine::Get().realTime()});
}

bool AudioSource::Sounding() const {
    if (!playing_ || !clip) return false;
    return loop || Engine::Get().realTime() < startedAt_ + clip->length;
}

bool AudioSource::isPlaying() const { return Sounding() && isActiveAndEnabled(); }

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
