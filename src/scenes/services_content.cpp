/*
 * Reads the leaderboard name, the share link and the reminder's title and delay from one JSON
 * document. Values are stored as they prove readable, faults are gathered across all fields, and
 * the load throws at the end if there were any.
 */
#include "scenes/services_content.h"

#include "scenes/json_fields.h"

using namespace json_fields;

namespace {

// At most 24 days: the reminder's milliseconds must fit the notification service's int.
constexpr int kMaxReminderSeconds = 24 * 24 * 3600;

void ReadReminder(Faults& faults, const json& doc, ServicesContent& c) {
    const json* reminder = Member(faults, doc, "", "reminder", true);
    if (!reminder || !IsObject(faults, *reminder, "reminder")) return;
    if (auto title = ReadString(faults, *reminder, "reminder", "title")) c.reminderTitle = *title;
    if (const auto seconds = ReadInt(faults, *reminder, "reminder", "delaySeconds", true)) {
        // The limit is 2073600 seconds, which is 2073600000 milliseconds and below an int's
        // 2147483647; 25 days would make 2160000000 and overflow.
        if (*seconds < 1 || *seconds > kMaxReminderSeconds)
            faults.Add("reminder.delaySeconds", "must be from 1 to " + std::to_string(kMaxReminderSeconds));
        else
            c.reminderDelaySeconds = *seconds;
    }
}

}  // namespace

ServicesContent LoadServicesContent(const std::filesystem::path& file) {
    Faults faults(file.generic_string());
    ServicesContent c;
    const auto doc = ReadJson(faults, file);
    if (doc && IsObject(faults, *doc, "")) {
        if (auto board = ReadString(faults, *doc, "", "leaderboard")) c.leaderboard = *board;
        // Tests the stored name, so a field that is present but blank is refused too.
        if (c.leaderboard.empty()) faults.Add("leaderboard", "must not be empty");
        if (auto link = ReadString(faults, *doc, "", "shareLink")) c.shareLink = *link;
        ReadReminder(faults, *doc, c);
    }
    faults.ThrowIfAny();
    return c;
}
