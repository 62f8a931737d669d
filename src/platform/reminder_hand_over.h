#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/command_runner.h"
#include "platform/notification_service.h"

namespace engine {

// Hands a booked reminder to the user's service manager so that it still shows after the program
// has ended: a transient systemd user timer (systemd-run --user) that runs the show command at the
// reminder's time and after each interval. Only the commands are used, no systemd library; where
// they are missing or refuse, the reminder stays with the program and one log line says so.
class ReminderHandOver {
public:
    struct Setup {
        std::string unitPrefix;                 // reminder N becomes the timer <unitPrefix>N.timer
        std::vector<std::string> showCommand;   // shows one notification; --title and the rest follow
        std::vector<std::string> keptVariables; // environment the show command needs, passed on when set
    };

    ReminderHandOver(std::shared_ptr<CommandRunner> runner, Setup setup);

    // Whether the manager took the reminder: first after the delay, then every repeat interval.
    bool HandOver(const RepeatingNotification& n, std::chrono::milliseconds firstDelay);
    // Stops the timer an earlier run handed over for the id; quiet when there is none.
    void TakeBack(int id);

    // The words after the show command that carry the reminder, read back by ReadShowArguments.
    static std::vector<std::string> ShowArguments(const RepeatingNotification& n);
    // The reminder the words describe; on bad words the reason goes to error.
    static bool ReadShowArguments(const std::vector<std::string>& words, RepeatingNotification& n, std::string& error);

private:
    std::string UnitName(int id) const;
    std::vector<std::string> TimerCommand(const RepeatingNotification& n, std::chrono::milliseconds firstDelay) const;

    std::shared_ptr<CommandRunner> runner_;
    Setup setup_;
};

}  // namespace engine
