#pragma once

#include <memory>
#include <string>

namespace engine {

// A sound by name; the audio backend resolves it.
struct AudioClip {
    std::string name;
};

using AudioClipHandle = std::shared_ptr<const AudioClip>;

}  // namespace engine
