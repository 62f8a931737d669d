/*
 * Keeps the notification service of the run and hands it to callers through Current. Until Use
 * sets one, requests go to a stand-by that only logs them.
 */
#include "platform/notification_service.h"

#include <utility>

#include "platform/log.h"

namespace engine {

namespace {

// Where the system has no notification service: each request is one log line.
class LoggedNotifications final : public NotificationService {
public:
    void ClearShown() override {}
    void BookRepeating(const RepeatingNotification& n) override {
        // Whole-number division drops the rest, so 90500 ms is logged as 90 s.
        Log::Info("reminder " + std::to_string(n.id) + " booked: \"" + n.message + "\" in " +
                  std::to_string(n.firstDelayMs / 1000) + " s, then every " + std::to_string(n.repeatMs / 1000) + " s");
    }
    void CancelPending(int id) override { Log::Info("reminder " + std::to_string(id) + " cancelled"); }
};

std::shared_ptr<NotificationService>& InUse() {
    static std::shared_ptr<NotificationService> service;
    return service;
}

}  // namespace

void NotificationService::Use(std::shared_ptr<NotificationService> service) { InUse() = std::move(service); }

NotificationService& NotificationService::Current() {
    static LoggedNotifications logged;
    // Checked on each call, so Use with a null pointer brings the logging service back.
    return InUse() ? *InUse() : logged;
}

}  // namespace engine
