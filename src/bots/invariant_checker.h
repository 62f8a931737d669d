#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "bots/match_session.h"

namespace engine {
class GameObject;
}

// Checks after every frame that the match is in a state the rules allow, and stops it with the first
// fault it sees:
//   - cash and health never below 0; the wave between 1 and the map's count;
//   - every enemy on the field that has set out and started stands on a point of its path, has health in
//     (0, its start value] unless it is dead, and a dead one is no longer on the enemy layer (guns
//     could still aim at it);
//   - every gun's level is one of the five;
//   - every object of the scene tree is alive and every component belongs to the object holding it
//     (a walk over the whole tree, so every kTreeEvery frames: it costs more than all the rest).
class InvariantChecker final : public MatchObserver {
public:
    static constexpr std::uint64_t kTreeEvery = 30;

    std::optional<std::string> AfterFrame() override;

private:
    std::optional<std::string> CheckGame() const;
    std::optional<std::string> CheckEnemies() const;
    std::optional<std::string> CheckGuns() const;
    std::optional<std::string> CheckTree(const engine::GameObject& object) const;
};
