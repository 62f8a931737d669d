/*
 * Gives the local date and time from the system clock, or a fixed moment while one is set;
 * NowSeconds follows the same choice.
 */
#include "platform/local_clock.h"

#include <ctime>

namespace engine {

namespace {
std::optional<LocalDateTime>& Fixed() {
    static std::optional<LocalDateTime> fixed;
    return fixed;
}

// Years are counted from March so that a leap day comes last. For 1970-01-01, y becomes 1969, doy
// 306 and doe 135080, and the result is 0.
std::int64_t DaysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return static_cast<std::int64_t>(era) * 146097 + doe - 719468;
}
}  // namespace

LocalDateTime LocalClock::Now() {
    if (Fixed()) return *Fixed();
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::int64_t LocalClock::NowSeconds() {
    const LocalDateTime n = Now();
    return DaysFromCivil(n.year, n.month, n.day) * 86400 + n.hour * 3600 + n.minute * 60 + n.second;
}

void LocalClock::Set(std::optional<LocalDateTime> fixed) { Fixed() = fixed; }

}  // namespace engine
