/*
 * Writes the local date without zero padding, so 5 March 2024 reads "3/5/2024".
 */
#include "platform/game_clock.h"

#include "platform/local_clock.h"

namespace engine {

std::string GameClock::Today() {
    const LocalDateTime now = LocalClock::Now();
    return std::to_string(now.month) + "/" + std::to_string(now.day) + "/" + std::to_string(now.year);
}

}  // namespace engine
