#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

#include "platform/notification_service.h"

namespace engine::sdl {

// The desktop's notification service over the session bus (org.freedesktop.Notifications). A
// booked reminder is shown by a timer of this process when it falls due, and again after each
// interval, while the game runs (also minimised). Without a session bus every request is one log
// line, as elsewhere.
class DesktopNotifications final : public NotificationService {
public:
    // None when there is no session bus to talk to.
    static std::shared_ptr<DesktopNotifications> Connect();
    ~DesktopNotifications() override;

    void ClearShown() override;
    void BookRepeating(const RepeatingNotification& notification) override;
    void CancelPending(int id) override;

    struct Bus;
    explicit DesktopNotifications(std::unique_ptr<Bus> bus);

private:
    void Run(std::stop_token stop);
    void ShowDue(const RepeatingNotification& n);

    std::unique_ptr<Bus> bus_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    struct Booked {
        RepeatingNotification notification;
        std::chrono::steady_clock::time_point due;
    };
    std::vector<Booked> booked_;
    std::vector<unsigned> shown_;
    bool changed_ = false;  // the bookings changed while the timer waited
    std::jthread timer_;
};

}  // namespace engine::sdl
