/*
 * Shows reminders on the session bus when the timer says they are due, and closes them again on
 * request. Booking and cancelling go straight to the timer; its callback shows the reminder and
 * stores the id the bus returned, which ClearShown later takes. The mutex guards that list of ids.
 */
#include "platform/sdl/desktop_notifications.h"

#include <string>
#include <utility>

namespace engine::sdl {

std::shared_ptr<DesktopNotifications> DesktopNotifications::Connect(std::shared_ptr<CommandRunner> runner,
                                                                    ReminderHandOver::Setup handOver) {
    auto bus = SessionBusNotifier::Connect();
    if (!bus) return nullptr;
    // Added before the set-up is moved into the hand-over, which would otherwise lack the bus
    // address variable.
    handOver.keptVariables.emplace_back(SessionBusNotifier::kAddressVariable);
    return std::make_shared<DesktopNotifications>(std::move(bus), ReminderHandOver(std::move(runner), std::move(handOver)));
}

DesktopNotifications::DesktopNotifications(std::unique_ptr<SessionBusNotifier> bus, ReminderHandOver handOver)
    : bus_(std::move(bus)), timer_([this](const RepeatingNotification& n) { ShowDue(n); }, std::move(handOver)) {}

void DesktopNotifications::ClearShown() {
    std::vector<unsigned> shown;
    {
        std::lock_guard lock(mutex_);
        shown.swap(shown_);
    }
    // Closed outside the lock, so ShowDue can store a new id meanwhile; that one waits for the
    // next clear.
    for (const unsigned id : shown) bus_->Close(id);
}

void DesktopNotifications::BookRepeating(const RepeatingNotification& notification) { timer_.Book(notification); }

void DesktopNotifications::CancelPending(int id) { timer_.Cancel(id); }

void DesktopNotifications::ShowDue(const RepeatingNotification& n) {
    const auto shownId = bus_->Show(n);
    if (!shownId) return;
    std::lock_guard lock(mutex_);
    shown_.push_back(*shownId);
}

}  // namespace engine::sdl
