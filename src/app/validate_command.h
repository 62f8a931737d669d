#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// `roadguard validate [DIR] [--summary [--json]]`: loads every map and wave file of the content
// folder (default: the game's own) and prints each fault as "FILE: PATH: message" on `err`.
// `args` are the words after "validate". Returns 0 when the content is sound, 1 when any fault was
// found, 2 for a bad command line.
int RunValidateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
