#pragma once

#include <cstdint>

#include "platform/random.h"

namespace engine {

// The first draws of a random source started from a seed, made once for every reader of that seed:
// each particle system draws from a source of its own, all started from a seed most of them share.
// Reading them costs a load; only a reader that gets past them needs a source (a few kilobytes).
class SeedDraws {
public:
    static constexpr std::uint32_t kCount = 4096;

    // The seed's first kCount draws, as RandomSource(seed).Next() makes them; kept to the process's end.
    static const std::uint32_t* Of(std::uint32_t seed);
    // A source started from the seed that has made the first kCount draws.
    static RandomSource After(std::uint32_t seed);
};

}  // namespace engine
