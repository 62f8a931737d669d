/*
 * Books or cancels one repeating notification as the game leaves the foreground, depending on a
 * stored setting. Pausing and quitting both go through Away, while starting and resuming only
 * clear what is on screen.
 */
#include "services/return_reminder.h"

#include "platform/notification_service.h"
#include "platform/player_prefs.h"

engine::Ref<ReturnReminder> ReturnReminder::instance;

namespace {

// One delay serves as first wait and as interval: 60000 reminds after a minute and then every
// minute.
engine::RepeatingNotification Reminder(int delayMs, const std::string& title) {
    engine::RepeatingNotification n;
    n.id = ReturnReminder::kReminderId;
    n.firstDelayMs = delayMs;
    n.repeatMs = delayMs;
    n.title = title;
    n.message = "Come back and get new best score!";
    n.accent = {255 / 255.0f, 68 / 255.0f, 68 / 255.0f, 1};
    n.channel = "default";
    return n;
}

}  // namespace

// A player who never touched the setting gets reminders, because the default is 1.
bool ReturnReminder::IsNotice() { return engine::PlayerPrefs::GetInt(DATA_SETTING, 1) == 1; }

void ReturnReminder::Awake() {
    if (!instance) instance = this;
}

void ReturnReminder::Start() { engine::NotificationService::Current().ClearShown(); }

void ReturnReminder::OnApplicationPause(bool paused) {
    if (paused) {
        Away();
    } else {
        engine::NotificationService::Current().ClearShown();
    }
}

void ReturnReminder::OnApplicationQuit() { Away(); }

void ReturnReminder::Away() {
    engine::NotificationService& service = engine::NotificationService::Current();
    service.ClearShown();
    if (IsNotice()) {
        service.BookRepeating(Reminder(time, title));
    } else {
        // The id matches the one in Reminder, so this drops a reminder booked while the setting
        // was on.
        service.CancelPending(kReminderId);
    }
}
