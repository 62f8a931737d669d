/*
 * Moves a local date and time between six fields and six settings integers. Each key is a field
 * word followed by the record name, so a record is found again only under the same name.
 */
#include "gameplay_ui/stored_date_time.h"

#include "platform/local_clock.h"
#include "platform/player_prefs.h"

using engine::PlayerPrefs;

StoredDateTime::StoredDateTime() {
    const engine::LocalDateTime now = engine::LocalClock::Now();
    year = now.year;
    month = now.month;
    date = now.day;
    hour = now.hour;
    minute = now.minute;
    second = now.second;
}

StoredDateTime::StoredDateTime(const std::string& n)
    : year(PlayerPrefs::GetInt("year" + n)),
      month(PlayerPrefs::GetInt("month" + n)),
      date(PlayerPrefs::GetInt("date" + n)),
      hour(PlayerPrefs::GetInt("hour" + n)),
      minute(PlayerPrefs::GetInt("minute" + n)),
      second(PlayerPrefs::GetInt("second" + n)) {}

// Values are stored as given, without a range check; a later read returns the same six numbers.
StoredDateTime::StoredDateTime(const std::string& n, int y, int mo, int d, int h, int mi, int s)
    : year(y), month(mo), date(d), hour(h), minute(mi), second(s) {
    PlayerPrefs::SetInt("year" + n, y);
    PlayerPrefs::SetInt("month" + n, mo);
    PlayerPrefs::SetInt("date" + n, d);
    PlayerPrefs::SetInt("hour" + n, h);
    PlayerPrefs::SetInt("minute" + n, mi);
    PlayerPrefs::SetInt("second" + n, s);
}
