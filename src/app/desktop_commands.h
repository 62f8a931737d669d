#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The commands that draw or reach the desktop ("play", "screenshot", "replay --window", "notify");
// none when the words name another command.
std::optional<int> RunDesktopCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
