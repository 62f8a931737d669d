#pragma once

#include <cstdint>
#include <optional>

namespace engine {

struct LocalDateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

// The device's local clock; tests set a fixed moment.
class LocalClock {
public:
    static LocalDateTime Now();
    // Whole seconds since 1970 on the local clock.
    static std::int64_t NowSeconds();
    // The same count for any moment; days and times out of range carry over (day 0 is the last of the month before).
    static std::int64_t SecondsOf(const LocalDateTime& moment);
    static void Set(std::optional<LocalDateTime> fixed);
};

}  // namespace engine
