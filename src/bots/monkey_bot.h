#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "bots/match_bot.h"
#include "bots/tutorial_follower.h"

namespace engine {
class Button;
}

// A careless player for soak runs: taps, drags and holds anywhere on the screen, drags guns from the
// buy bar to any point (roads, other guns, off the land), presses whatever button is on screen (pause,
// resume, speed, waves, gun menus, panels) and the back key, leaves the application and comes back,
// with pauses in between. Valid and invalid
// moves alike; the same seed gives the same moves. Now and then it does what the first map's tutorial
// hand asks, so that the lessons, which hold the game, let it go on.
class MonkeyBot final : public MatchBot {
public:
    explicit MonkeyBot(std::uint32_t seed);

    void BeforeFrame(engine::HeadlessRunner& run) override;

private:
    int Pick(int count);
    float Between(float low, float high);
    engine::Vector3 AnyPoint();
    void Act(engine::HeadlessRunner& run);
    void Drag(engine::HeadlessRunner& run, const engine::Vector3& from, const engine::Vector3& to, int moves);
    bool DragFromBuyBar(engine::HeadlessRunner& run);
    bool PressItemBar(engine::HeadlessRunner& run);
    bool PressAnyButton(engine::HeadlessRunner& run);
    bool TapAnyGun(engine::HeadlessRunner& run);
    bool FollowTutorial(engine::HeadlessRunner& run);

    std::mt19937 random_;
    int waitFrames_ = 0;
    TutorialFollower tutorial_;
};
