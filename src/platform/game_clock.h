#pragma once

#include <string>

namespace engine {

// "Today" for everything that counts calendar days (the daily gift, the daily quests). It reads the
// local clock, the one every reward's "now" comes from, so a test or a bot that sets LocalClock
// moves every reward's day and time at once.
class GameClock {
public:
    // The local date as a short date text, "M/D/YYYY"; two moments fall on the same day exactly
    // when their texts are equal.
    static std::string Today();
};

}  // namespace engine
