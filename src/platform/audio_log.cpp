/*
 * Chains nested logs through previous_: the constructor takes over g_current and the destructor
 * puts the earlier log back, so logs must end in reverse order of creation.
 */
#include "platform/audio_log.h"

#include <utility>

namespace engine {

namespace {
AudioLog* g_current = nullptr;
}  // namespace

AudioLog::AudioLog() : previous_(g_current) { g_current = this; }

AudioLog::~AudioLog() { g_current = previous_; }

void AudioLog::Record(AudioEvent event) {
    if (g_current) g_current->events_.push_back(std::move(event));
}

std::vector<std::string> AudioLog::Played() const {
    std::vector<std::string> out;
    for (const auto& e : events_)
        if (e.kind == AudioEvent::Kind::Play) out.push_back(e.clip);
    return out;
}

}  // namespace engine
