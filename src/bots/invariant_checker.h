#pragma once

#include <array>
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
//   - no item stock below 0, and each stock moves only by the match's item events: one off per
//     successful placement, none for a failed one, up by a map's gift or one bought in the shop over
//     the match (the Gcoin down by its price that frame; the first map's lesson stocks
//     are the item bar's own and leave the saved ones alone); the time-bomb stock stays in 0..5;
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
    std::optional<std::string> CheckItems();
    std::optional<std::string> CheckTree(const engine::GameObject& object) const;

    // The item counts as last seen, and the match they belong to.
    const void* itemsMatch_ = nullptr;
    std::array<int, 8> stocks_{}, spent_{}, given_{};
    int gcoin_ = 0;
};
