#pragma once

#include "bots/match_bot.h"

// Starts the first wave with the wave button and then does nothing: no guns, no items.
class IdleBot : public MatchBot {
public:
    void BeforeFrame(engine::HeadlessRunner& run) override;

private:
    bool pressed_ = false;
};
