#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/desktop_commands.h"

// The desktop part of the program (window, drawing, sound, desktop notifications) is a module beside
// the executable, so that headless runs never map SDL and its libraries. Only the commands that
// need it load it, from the executable's own folder and nowhere else.
class DesktopModule {
public:
    static constexpr const char* kFileName = "roadguard_desktop.so";

    // Runs "play", "screenshot", "notify" or "replay" (whose --window shows the match through the
    // module); none when the words name another command. A module that cannot be loaded is named
    // on err with the reason, exit 1.
    static std::optional<int> Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

    // The module's commands, loaded on first use and kept to the process's end. Throws
    // std::runtime_error naming the file and what is wrong with it.
    static const DesktopCommands& Commands();
};
