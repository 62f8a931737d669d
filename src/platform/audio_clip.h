#pragma once

#include <memory>
#include <string>

namespace engine {

// A sound by name; the audio backend resolves it. `length` is its playing time in seconds,
// which is how long a one-shot of it counts as playing.
struct AudioClip {
    std::string name;
    float length = 1.0f;
};

using AudioClipHandle = std::shared_ptr<const AudioClip>;

inline AudioClipHandle ClipNamed(std::string name, float length = 1.0f) {
    return std::make_shared<const AudioClip>(AudioClip{std::move(name), length});
}

}  // namespace engine
