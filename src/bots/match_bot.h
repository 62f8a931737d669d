#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/headless/headless_runner.h"

// A player for headless matches. It sees the match as drawn and acts only through scripted
// touches on the runner, the same input path as a person.
class MatchBot {
public:
    virtual ~MatchBot() = default;
    // Called before each frame of the match scene; may queue touches.
    virtual void BeforeFrame(engine::HeadlessRunner& run) = 0;
};

// "reference", "idle", "monkey" (whose moves follow the seed); none for another name.
std::unique_ptr<MatchBot> MakeBot(const std::string& name, std::uint32_t seed = 1);
