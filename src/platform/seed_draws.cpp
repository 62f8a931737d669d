#include "platform/seed_draws.h"

#include <array>
#include <map>

namespace engine {

namespace {

struct Drawn {
    std::array<std::uint32_t, SeedDraws::kCount> draws{};
    RandomSource after;
};

// Node-based, so a seed's draws stay where they are while other seeds are added.
const Drawn& DrawnFor(std::uint32_t seed) {
    static std::map<std::uint32_t, Drawn> drawn;
    auto [at, added] = drawn.try_emplace(seed);
    if (added) {
        at->second.after.Seed(seed);
        for (std::uint32_t& d : at->second.draws) d = at->second.after.Next();
    }
    return at->second;
}

}  // namespace

const std::uint32_t* SeedDraws::Of(std::uint32_t seed) { return DrawnFor(seed).draws.data(); }

RandomSource SeedDraws::After(std::uint32_t seed) { return DrawnFor(seed).after; }

}  // namespace engine
