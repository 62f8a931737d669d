#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "platform/notification_service.h"
#include "platform/reminder_hand_over.h"
#include "platform/reminder_timer.h"
#include "platform/sdl/session_bus_notifier.h"

namespace engine::sdl {

// The desktop's notification service over the session bus. A booked reminder is shown by a timer
// of this process when it falls due, and again after each interval, while the program runs (also
// minimised); when the program ends, what is still booked is handed to the user's service manager
// to show through the hand-over's show command. Without a session bus every request is one log
// line, as elsewhere.
class DesktopNotifications final : public NotificationService {
public:
    // None when there is no session bus to talk to.
    static std::shared_ptr<DesktopNotifications> Connect(std::shared_ptr<CommandRunner> runner, ReminderHandOver::Setup handOver);

    DesktopNotifications(std::unique_ptr<SessionBusNotifier> bus, ReminderHandOver handOver);

    void ClearShown() override;
    void BookRepeating(const RepeatingNotification& notification) override;
    void CancelPending(int id) override;

private:
    void ShowDue(const RepeatingNotification& n);

    std::unique_ptr<SessionBusNotifier> bus_;
    std::mutex mutex_;
    std::vector<unsigned> shown_;
    ReminderTimer timer_;  // last: its thread ends before the bus goes
};

}  // namespace engine::sdl
