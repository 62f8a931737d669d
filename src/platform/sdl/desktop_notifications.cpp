#include "platform/sdl/desktop_notifications.h"

#include <gio/gio.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/log.h"

namespace engine::sdl {

struct DesktopNotifications::Bus {
    GDBusConnection* connection = nullptr;
    ~Bus() {
        if (connection) g_object_unref(connection);
    }

    GVariant* Call(const char* method, GVariant* arguments, const GVariantType* reply) const {
        GError* error = nullptr;
        GVariant* answer = g_dbus_connection_call_sync(connection, "org.freedesktop.Notifications",
                                                       "/org/freedesktop/Notifications", "org.freedesktop.Notifications",
                                                       method, arguments, reply, G_DBUS_CALL_FLAGS_NONE, 2000, nullptr, &error);
        if (error) {
            Log::Error(std::string("notifications: ") + method + " failed: " + error->message);
            g_error_free(error);
        }
        return answer;
    }
};

namespace {

GVariant* NotifyArguments(const RepeatingNotification& n) {
    GVariantBuilder actions;
    g_variant_builder_init(&actions, G_VARIANT_TYPE("as"));
    for (const std::string& action : n.actions) {
        g_variant_builder_add(&actions, "s", action.c_str());
        g_variant_builder_add(&actions, "s", action.c_str());
    }
    GVariantBuilder hints;
    g_variant_builder_init(&hints, G_VARIANT_TYPE("a{sv}"));
    g_variant_builder_add(&hints, "{sv}", "category", g_variant_new_string("x-roadguard.reminder"));
    if (!n.sound) g_variant_builder_add(&hints, "{sv}", "suppress-sound", g_variant_new_boolean(TRUE));
    if (!n.soundName.empty()) g_variant_builder_add(&hints, "{sv}", "sound-name", g_variant_new_string(n.soundName.c_str()));
    return g_variant_new("(susssasa{sv}i)", "Roadguard", 0u, n.largeIcon.c_str(), n.title.c_str(), n.message.c_str(),
                         &actions, &hints, -1);
}

}  // namespace

std::shared_ptr<DesktopNotifications> DesktopNotifications::Connect() {
    // Without an address GLib would try to start a bus of its own; a machine without one gets the log.
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) return nullptr;
    GError* error = nullptr;
    GDBusConnection* connection = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!connection) {
        Log::Info(std::string("notifications: no session bus (") + (error ? error->message : "unknown") + ")");
        if (error) g_error_free(error);
        return nullptr;
    }
    auto bus = std::make_unique<Bus>();
    bus->connection = connection;
    return std::make_shared<DesktopNotifications>(std::move(bus));
}

DesktopNotifications::DesktopNotifications(std::unique_ptr<Bus> bus)
    : bus_(std::move(bus)), timer_([this](std::stop_token stop) { Run(stop); }) {}

DesktopNotifications::~DesktopNotifications() {
    timer_.request_stop();
    wake_.notify_all();
    timer_.join();
    std::lock_guard lock(mutex_);
    if (!booked_.empty()) Log::Info("notifications: the game closes; its booked reminder goes with it");
}

void DesktopNotifications::ClearShown() {
    std::vector<unsigned> shown;
    {
        std::lock_guard lock(mutex_);
        shown.swap(shown_);
    }
    for (const unsigned id : shown)
        if (GVariant* answer = bus_->Call("CloseNotification", g_variant_new("(u)", id), nullptr)) g_variant_unref(answer);
}

void DesktopNotifications::BookRepeating(const RepeatingNotification& notification) {
    {
        std::lock_guard lock(mutex_);
        std::erase_if(booked_, [&](const Booked& b) { return b.notification.id == notification.id; });
        booked_.push_back({notification, std::chrono::steady_clock::now() + std::chrono::milliseconds(notification.firstDelayMs)});
        changed_ = true;
    }
    wake_.notify_all();
}

void DesktopNotifications::CancelPending(int id) {
    std::lock_guard lock(mutex_);
    std::erase_if(booked_, [&](const Booked& b) { return b.notification.id == id; });
    changed_ = true;
    wake_.notify_all();
}

void DesktopNotifications::ShowDue(const RepeatingNotification& n) {
    GVariant* answer = bus_->Call("Notify", NotifyArguments(n), G_VARIANT_TYPE("(u)"));
    if (!answer) return;
    unsigned shownId = 0;
    g_variant_get(answer, "(u)", &shownId);
    g_variant_unref(answer);
    std::lock_guard lock(mutex_);
    shown_.push_back(shownId);
}

void DesktopNotifications::Run(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
        if (booked_.empty()) {
            wake_.wait(lock, stop, [&] { return !booked_.empty(); });
            continue;
        }
        auto next = std::min_element(booked_.begin(), booked_.end(), [](const Booked& a, const Booked& b) { return a.due < b.due; });
        const auto due = next->due;
        if (std::chrono::steady_clock::now() < due) {
            wake_.wait_until(lock, stop, due, [&] { return changed_; });
            changed_ = false;
            continue;
        }
        const RepeatingNotification n = next->notification;
        next->due += std::chrono::milliseconds(std::max(1000LL, n.repeatMs));
        lock.unlock();
        ShowDue(n);
        lock.lock();
    }
}

}  // namespace engine::sdl
