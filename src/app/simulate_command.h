#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// `roadguard simulate ...`: one headless match played by a bot; prints its result as JSON. Without
// --data-dir it plays on a fresh save that is removed afterwards.
// Exit 0 for a win or a loss, 3 for a timeout, 4 when --check found a broken rule, 2 for a bad
// command line (a map that does not exist too), 1 for other errors.
int RunSimulateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
