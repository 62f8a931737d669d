#pragma once

#include <memory>
#include <optional>

#include "platform/notification_service.h"

namespace engine::sdl {

// Shows and takes away notifications through org.freedesktop.Notifications on the session bus.
class SessionBusNotifier {
public:
    // The variable that names the session bus; a program started elsewhere needs it to reach the same one.
    static constexpr const char* kAddressVariable = "DBUS_SESSION_BUS_ADDRESS";

    // None when there is no session bus to talk to.
    static std::unique_ptr<SessionBusNotifier> Connect();
    ~SessionBusNotifier();

    // The server's id of the shown notification; none when it refused (logged).
    std::optional<unsigned> Show(const RepeatingNotification& n);
    void Close(unsigned shownId);

    struct Bus;
    explicit SessionBusNotifier(std::unique_ptr<Bus> bus);

private:
    std::unique_ptr<Bus> bus_;
};

}  // namespace engine::sdl
