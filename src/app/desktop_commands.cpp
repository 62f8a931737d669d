#include "app/desktop_commands.h"

#include "app/play_command.h"
#include "app/screenshot_command.h"

std::optional<int> RunDesktopCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) return std::nullopt;
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (args[0] == "play") return RunPlayCommand(rest, out, err);
    if (args[0] == "screenshot") return RunScreenshotCommand(rest, out, err);
    return std::nullopt;
}
