#pragma once

#include <memory>
#include <string>

namespace engine {

// A picture by name; the drawing backends resolve the name to art.
struct Sprite {
    std::string name;
    int pixelWidth = 0;
    int pixelHeight = 0;
};

using SpriteHandle = std::shared_ptr<const Sprite>;

}  // namespace engine
