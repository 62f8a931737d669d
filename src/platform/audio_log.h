#pragma once

#include <string>
#include <vector>

namespace engine {

// One thing a sound channel did.
struct AudioEvent {
    enum class Kind { Play, Stop };
    Kind kind;
    std::string clip;
    std::string source;  // the channel's object
    float volume;
    bool loop;
    double realTime;
};

// Records what the sound channels play while it exists, so headless runs and tests can
// hear what the player would. The newest log is the one in use; it hands over to the
// previous one when it goes.
class AudioLog {
public:
    AudioLog();
    ~AudioLog();
    AudioLog(const AudioLog&) = delete;
    AudioLog& operator=(const AudioLog&) = delete;

    // Adds an event to the log in use, if there is one.
    static void Record(AudioEvent event);

    const std::vector<AudioEvent>& events() const { return events_; }
    // The clips started, in order.
    std::vector<std::string> Played() const;
    void Clear() { events_.clear(); }

private:
    std::vector<AudioEvent> events_;
    AudioLog* previous_;
};

}  // namespace engine
