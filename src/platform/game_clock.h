#pragma once

#include <cstdint>
#include <string>

namespace engine {

// "Today" and "now" for everything that counts calendar days or waits real hours. It reads the
// local clock, so a test or a bot that sets LocalClock sets every reward's day at once.
class GameClock {
public:
    // The local date as a short date text, "M/D/YYYY"; two moments fall on the same day exactly
    // when their texts are equal.
    static std::string Today();
    // Whole seconds since 1970 on the local clock.
    static std::int64_t NowSeconds();
};

}  // namespace engine
