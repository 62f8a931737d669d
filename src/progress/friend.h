#pragma once

#include <string>

#include "platform/sprite.h"

// A friend of the social user; `score` is the friend's highest open map.
struct Friend {
    std::string name;
    std::string id;
    int score = 0;
    engine::SpriteHandle sprite;
};
