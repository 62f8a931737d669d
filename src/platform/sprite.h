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

// A picture by name; the size in pixels is the art's when the backend knows it.
inline SpriteHandle SpriteNamed(std::string name, int pixelWidth = 0, int pixelHeight = 0) {
    return std::make_shared<const Sprite>(Sprite{std::move(name), pixelWidth, pixelHeight});
}

}  // namespace engine
