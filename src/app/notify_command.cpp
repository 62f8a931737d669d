/*
 * Shows a single desktop notification described by the command line and turns the outcome into an
 * exit code. The arguments are read first, then the session bus is reached, then the notification
 * is shown, so a bad command line ends with 2 before a connection is tried.
 */
#include "app/notify_command.h"

#include "platform/log.h"
#include "platform/reminder_hand_over.h"
#include "platform/sdl/session_bus_notifier.h"

namespace {

const char* kUsage =
    "usage: roadguard notify --title T --message M [--icon FILE] [--sound-name NAME] [--silent] [--action A]...\n"
    "Shows one notification through the desktop's notification server and ends. The game books its\n"
    "return reminder this way with the user's service manager when it closes; not meant to be typed.\n";

}  // namespace

int RunNotifyCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        out << kUsage;
        return 0;
    }
    engine::RepeatingNotification n;
    std::string error;
    if (!engine::ReminderHandOver::ReadShowArguments(args, n, error)) {
        err << "roadguard notify: " << error << '\n' << kUsage;
        return 2;
    }
    // Run by the service manager, whose journal keeps what goes to stderr.
    engine::Log::ToStderr();
    const auto bus = engine::sdl::SessionBusNotifier::Connect();
    if (!bus) {
        err << "roadguard notify: no session bus to show the notification on (" << engine::sdl::SessionBusNotifier::kAddressVariable
            << " is not set or does not answer)\n";
        return 1;
    }
    // The arguments were read and the bus answered, so 1 here means that Show itself reported
    // failure.
    return bus->Show(n) ? 0 : 1;
}
