#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>
#include <stop_token>
#include <thread>
#include <vector>

#include "platform/notification_service.h"
#include "platform/reminder_hand_over.h"

namespace engine {

// Booked reminders of a running program: a thread of its own shows each when it falls due and again
// after every interval (once, without one). Whatever is still booked when the timer goes (the program ends) is handed
// over to outlive the program, with the time left until its next showing. Booking or cancelling an
// id first takes back what an earlier run handed over for it.
class ReminderTimer {
public:
    using Show = std::function<void(const RepeatingNotification&)>;
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    ReminderTimer(Show show, ReminderHandOver handOver, Clock now = &std::chrono::steady_clock::now);
    ~ReminderTimer();
    ReminderTimer(const ReminderTimer&) = delete;
    ReminderTimer& operator=(const ReminderTimer&) = delete;

    // In place of a booked one with the same id.
    void Book(const RepeatingNotification& n);
    void Cancel(int id);

private:
    struct Booked {
        RepeatingNotification notification;
        std::chrono::steady_clock::time_point due;
    };

    void TakeBackOnce(int id);
    void Run(std::stop_token stop);

    Show show_;
    ReminderHandOver handOver_;
    Clock now_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::vector<Booked> booked_;
    std::set<int> takenBack_;
    bool changed_ = false;  // the bookings changed while the thread waited
    std::jthread thread_;
};

}  // namespace engine
