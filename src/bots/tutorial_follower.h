#pragma once

#include <cstdint>
#include <functional>

#include "platform/headless/headless_runner.h"
#include "platform/math.h"

class Tutorial;

// Follows the first map's tutorial hand by touches, as a player would: taps the gun, the gun-menu
// button or the ground the hand points at, drags the item or the air strike along the hand's walk,
// and answers the add-a-gun prompt with a minigun on the place the hint shows.
class TutorialFollower {
public:
    using Drag = std::function<void(engine::HeadlessRunner&, const engine::Vector3&, const engine::Vector3&)>;

    // Queues the touch the hand asks for; true while the tutorial holds the game (the caller then
    // does nothing else).
    bool Act(engine::HeadlessRunner& run, const Drag& drag);
    // Whether items and the buy bar's strikes may be spent freely: not on map 1 until its lessons
    // are over, the air strike's among them.
    static bool ItemsFree();
    // Whether Hell Fire may be fired at will: not on map 1 before its gun lessons are over, whose
    // Hell Fire lesson waits for a full charge.
    static bool HellFireFree();

private:
    bool AnswerAddGun(engine::HeadlessRunner& run, const Drag& drag);
    bool FollowHand(engine::HeadlessRunner& run, const Tutorial& tutorial, const Drag& drag);
    bool DragItem(engine::HeadlessRunner& run, const Tutorial& tutorial, const Drag& drag);
    // Whether the hand has stood where it is for a moment, as long as a person takes to see it.
    bool HandSettled(const engine::GameObject& hand, std::uint64_t frame);

    engine::Vector3 handSeenAt_;
    std::uint64_t handSeenSince_ = 0;
};
