/*
 * Shows booked reminders from one background thread and hands over those still booked at
 * destruction. Book and Cancel change booked_ under the mutex and wake Run, which sleeps until the
 * earliest due time.
 */
#include "platform/reminder_timer.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

constexpr std::chrono::milliseconds kShortestInterval{1000};

}  // namespace

ReminderTimer::ReminderTimer(Show show, ReminderHandOver handOver, Clock now)
    : show_(std::move(show)),
      handOver_(std::move(handOver)),
      now_(std::move(now)),
      thread_([this](std::stop_token stop) { Run(stop); }) {}

// The thread is joined first, so booked_ can then be read without the lock.
ReminderTimer::~ReminderTimer() {
    thread_.request_stop();
    wake_.notify_all();
    thread_.join();
    for (const Booked& b : booked_)
        handOver_.HandOver(b.notification, std::chrono::duration_cast<std::chrono::milliseconds>(b.due - now_()));
}

void ReminderTimer::TakeBackOnce(int id) {
    {
        std::lock_guard lock(mutex_);
        // Only the first booking of an id gets past this; Cancel marks the id too.
        if (!takenBack_.insert(id).second) return;
    }
    // Called without the lock, so running the command does not hold up the timer thread.
    handOver_.TakeBack(id);
}

void ReminderTimer::Book(const RepeatingNotification& n) {
    TakeBackOnce(n.id);
    {
        std::lock_guard lock(mutex_);
        std::erase_if(booked_, [&](const Booked& b) { return b.notification.id == n.id; });
        booked_.push_back({n, now_() + std::chrono::milliseconds(n.firstDelayMs)});
        changed_ = true;
    }
    wake_.notify_all();
}

void ReminderTimer::Cancel(int id) {
    {
        std::lock_guard lock(mutex_);
        std::erase_if(booked_, [&](const Booked& b) { return b.notification.id == id; });
        takenBack_.insert(id);
        changed_ = true;
    }
    wake_.notify_all();
    handOver_.TakeBack(id);
}

void ReminderTimer::Run(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
        if (booked_.empty()) {
            wake_.wait(lock, stop, [&] { return !booked_.empty(); });
            continue;
        }
        auto next = std::min_element(booked_.begin(), booked_.end(), [](const Booked& a, const Booked& b) { return a.due < b.due; });
        const auto left = next->due - now_();
        if (left > std::chrono::steady_clock::duration::zero()) {
            // A change ends the wait early, and the next pass picks the earliest reminder again.
            wake_.wait_for(lock, stop, left, [&] { return changed_; });
            changed_ = false;
            continue;
        }
        // A copy, because booked_ may change while the lock is released below.
        const RepeatingNotification n = next->notification;
        if (n.repeatMs > 0) {
            // Counts from the previous due time, so delays do not add up. An interval of 200 ms is
            // raised to 1000.
            next->due += std::max(kShortestInterval, std::chrono::milliseconds(n.repeatMs));
        } else {
            booked_.erase(next);
        }
        // Released so that show_ may itself book or cancel without a deadlock.
        lock.unlock();
        show_(n);
        lock.lock();
    }
}

}  // namespace engine
