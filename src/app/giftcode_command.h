#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// `roadguard giftcode CODE ...`: redeems a gift code on a save and prints the outcome as one JSON
// object. Returns 0 for every outcome (paid, used, unknown), 1 when it cannot run, 2 for a bad command line.
int RunGiftCodeCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
