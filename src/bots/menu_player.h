#pragma once

#include <memory>
#include <optional>
#include <string>

#include "bots/match_bot.h"
#include "platform/math.h"
#include "progress/difficulty.h"

// Plays one match the way a person reaches it: from the start-up scene it taps the play button,
// the difficulty (twice, when another is wanted), drags the board until the map's button is in
// view and taps it; the match bot plays the match; then it taps "Back Map" on the end panel.
class MenuPlayer : public MatchBot {
public:
    MenuPlayer(std::unique_ptr<MatchBot> matchBot, int map, std::optional<Difficulty> difficulty);

    void BeforeFrame(engine::HeadlessRunner& run) override;
    // Back in the menu after the match.
    bool done() const { return done_; }
    // Why the menu could not give the match asked for (a locked difficulty or map); empty when it could.
    const std::string& problem() const { return problem_; }

private:
    void InMenu(engine::HeadlessRunner& run);
    void InMatch(engine::HeadlessRunner& run);
    bool TapNamed(engine::HeadlessRunner& run, const std::string& name);
    void ChooseDifficulty(engine::HeadlessRunner& run, int level);
    void ChooseMap(engine::HeadlessRunner& run);

    std::unique_ptr<MatchBot> matchBot_;
    int map_;
    std::optional<Difficulty> difficulty_;
    std::optional<engine::Vector3> lastButtonAt_;  // the map's button on screen the frame before
    int waitFrames_ = 0;
    int endFrames_ = 0;
    bool backTapped_ = false;
    bool done_ = false;
    std::string problem_;
};
