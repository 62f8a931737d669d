#pragma once

#include <vector>

#include "bots/match_bot.h"
#include "replay/replay_file.h"

// Plays recorded input back: before each frame, queues the events recorded for that frame as that
// one frame's input, and sends the application's recorded pauses and resumes to the engine.
class ReplayBot final : public MatchBot {
public:
    explicit ReplayBot(std::vector<ReplayEvent> events) : events_(std::move(events)) {}

    void BeforeFrame(engine::HeadlessRunner& run) override;

private:
    std::vector<ReplayEvent> events_;
    std::size_t next_ = 0;
};
