#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math.h"

namespace engine {

// A local notification the system shows later and again after every interval.
struct RepeatingNotification {
    int id = 0;
    long long firstDelayMs = 0;
    long long repeatMs = 0;
    std::string title;
    std::string message;
    Color accent;
    bool sound = true;
    bool vibrate = true;
    bool lights = true;
    std::string largeIcon;
    std::string soundName;
    std::string channel;
    std::vector<std::string> actions;
};

// The system's local-notification service.
class NotificationService {
public:
    virtual ~NotificationService() = default;
    // Takes away every notification of the game that is on screen; booked ones stay booked.
    virtual void ClearShown() = 0;
    // Books the notification, in place of a booked one with the same id.
    virtual void BookRepeating(const RepeatingNotification& notification) = 0;
    virtual void CancelPending(int id) = 0;

    // The service of the run; until one is set, one that writes a log line for each request.
    static void Use(std::shared_ptr<NotificationService> service);
    static NotificationService& Current();
};

}  // namespace engine
