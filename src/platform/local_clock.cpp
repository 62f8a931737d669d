/*
 * Gives the local date and time as fields or as a count of seconds. Now returns the moment fixed
 * by Set while there is one, and otherwise the system's local time. SecondsOf works on the fields
 * alone, with no time zone or daylight saving, so every day counts 86400 seconds.
 */
#include "platform/local_clock.h"

#include <algorithm>
#include <ctime>

namespace engine {

namespace {
std::optional<LocalDateTime>& Fixed() {
    static std::optional<LocalDateTime> fixed;
    return fixed;
}

std::int64_t DaysFromCivil(int y, int m, int d) {
    // Years start in March here, which puts the leap day last; January and February belong to the
    // year before.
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

std::int64_t LocalClock::NowSeconds() { return SecondsOf(Now()); }

std::int64_t LocalClock::SecondsOf(const LocalDateTime& m) {
    // Stored moments may hold anything; years far outside the calendar are held at its edges.
    constexpr std::int64_t kYearLimit = 1'000'000;
    const std::int64_t months = static_cast<std::int64_t>(m.month) - 1;
    // Month 0 gives index 11 and takes one year off, so it means December of the year before.
    const std::int64_t monthIndex = (months % 12 + 12) % 12;
    const std::int64_t year = std::clamp<std::int64_t>(m.year + (months - monthIndex) / 12, -kYearLimit, kYearLimit);
    const std::int64_t days = DaysFromCivil(static_cast<int>(year), static_cast<int>(monthIndex) + 1, 1) + m.day - 1LL;
    return days * 86400 + m.hour * 3600LL + m.minute * 60LL + m.second;
}

void LocalClock::Set(std::optional<LocalDateTime> fixed) { Fixed() = fixed; }

}  // namespace engine
