#pragma once

#include <ostream>
#include <string>
#include <vector>

// roadguard screenshot --map N --out FILE.png [...] | --menu --out FILE.png [...] (the usage text,
// --help, lists the options). Plays the match headless to a moment, or runs into the menu, and saves
// the frame as the window would draw it.
int RunScreenshotCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
