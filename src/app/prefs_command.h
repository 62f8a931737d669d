#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// `roadguard prefs ...`: list, read, write and clear the saved settings. `args` are the words after
// "prefs". Returns the exit code: 0 done, 1 failed, 2 bad command line.
int RunPrefsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, std::istream& in);
