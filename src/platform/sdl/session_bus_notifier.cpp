/*
 * Sends desktop notifications as blocking D-Bus calls through GLib. Connect gets the session
 * connection and wraps it in a Bus, which holds one reference and drops it at the end. Show packs
 * its arguments with NotifyArguments and goes through Bus::Call, as Close does; Call logs
 * failures. The id that Show returns is what Close takes.
 */
#include "platform/sdl/session_bus_notifier.h"

#include <gio/gio.h>

#include <cstdlib>
#include <string>

#include "platform/log.h"

namespace engine::sdl {

struct SessionBusNotifier::Bus {
    GDBusConnection* connection = nullptr;
    ~Bus() {
        if (connection) g_object_unref(connection);
    }

    // Waits up to 2000 ms for the answer, holding up the calling thread. GLib consumes the
    // floating arguments, so callers do not release them, but a non-null answer is theirs to
    // unref.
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
        // The protocol takes actions as pairs of key and label; the same text serves as both, so
        // one action "Done" is sent as "Done", "Done".
        g_variant_builder_add(&actions, "s", action.c_str());
        g_variant_builder_add(&actions, "s", action.c_str());
    }
    GVariantBuilder hints;
    g_variant_builder_init(&hints, G_VARIANT_TYPE("a{sv}"));
    g_variant_builder_add(&hints, "{sv}", "category", g_variant_new_string("x-roadguard.reminder"));
    if (!n.sound) g_variant_builder_add(&hints, "{sv}", "suppress-sound", g_variant_new_boolean(TRUE));
    if (!n.soundName.empty()) g_variant_builder_add(&hints, "{sv}", "sound-name", g_variant_new_string(n.soundName.c_str()));
    // The 0 replaces no earlier notification, and the -1 leaves the time on screen to the server.
    // Passing the builders here also ends them and frees what they hold.
    return g_variant_new("(susssasa{sv}i)", "Roadguard", 0u, n.largeIcon.c_str(), n.title.c_str(), n.message.c_str(),
                         &actions, &hints, -1);
}

}  // namespace

std::unique_ptr<SessionBusNotifier> SessionBusNotifier::Connect() {
    // Without an address GLib would try to start a bus of its own; a machine without one gets the log.
    if (!std::getenv(kAddressVariable)) return nullptr;
    GError* error = nullptr;
    GDBusConnection* connection = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!connection) {
        Log::Info(std::string("notifications: no session bus (") + (error ? error->message : "unknown") + ")");
        if (error) g_error_free(error);
        return nullptr;
    }
    auto bus = std::make_unique<Bus>();
    bus->connection = connection;
    return std::make_unique<SessionBusNotifier>(std::move(bus));
}

SessionBusNotifier::SessionBusNotifier(std::unique_ptr<Bus> bus) : bus_(std::move(bus)) {}

// Defined here, where Bus is complete, because unique_ptr needs the full type to delete it.
SessionBusNotifier::~SessionBusNotifier() = default;

std::optional<unsigned> SessionBusNotifier::Show(const RepeatingNotification& n) {
    GVariant* answer = bus_->Call("Notify", NotifyArguments(n), G_VARIANT_TYPE("(u)"));
    if (!answer) return std::nullopt;
    unsigned shownId = 0;
    g_variant_get(answer, "(u)", &shownId);
    g_variant_unref(answer);
    return shownId;
}

void SessionBusNotifier::Close(unsigned shownId) {
    if (GVariant* answer = bus_->Call("CloseNotification", g_variant_new("(u)", shownId), nullptr)) g_variant_unref(answer);
}

}  // namespace engine::sdl
