#pragma once

#include <ostream>
#include <string>
#include <vector>

// roadguard play [--map N] [--difficulty ...] [--data-dir DIR] [--fullscreen]: the game in a window.
int RunPlayCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
