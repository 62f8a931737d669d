#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// The roadguard command line: one word picks the command, the rest are its arguments.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, std::istream& in);

// Takes every "--verbose" out of the arguments (for "notify", only those before it); true when there
// was one. The command line's log lines then go to stderr.
bool TakeVerboseFlag(std::vector<std::string>& args);
