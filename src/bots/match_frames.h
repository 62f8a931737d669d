#pragma once

#include <functional>

#include "bots/match_bot.h"
#include "bots/match_session.h"
#include "bots/match_tally.h"
#include "platform/headless/headless_runner.h"

// A headless match frame by frame, for callers that look at it as it goes (screenshots, drawing
// tests). The save in options.dataDir is used as PlayMatch uses it, and the store is released at
// the end.
struct MatchFrame {
    engine::HeadlessRunner& run;
    // Game seconds since the match scene's controller came up; negative before that.
    double matchSeconds;
    // Whether the match has been won or lost.
    bool decided;
};

// Plays from the start-up scene: before each frame of the match the bot may queue touches (while
// useBot says so), and after each frame `after` is called; the run ends when `after` returns false
// or options.maxSeconds of game time have passed, or twice as many frames as that takes (game
// time stands still at the end of a match). Throws as PlayMatch does.
void RunMatchFrames(const MatchOptions& options, MatchBot& bot, const std::function<bool(MatchFrame&)>& after,
                    const std::function<bool()>& useBot = [] { return true; });
