#pragma once

#include <optional>
#include <string>

// The gift-code list of the remote configuration: entries split by ";", fields by "-"; the first
// field is the code, each further field a reward "KIND+AMOUNT". Only "coin" rewards are paid.
class GiftCodeList {
public:
    // The list as it is used: every carriage return removed, nothing else trimmed.
    static std::string WithoutCarriageReturns(const std::string& text);
    // The first entry whose code is exactly `code`. An empty code matches nothing, not even the
    // empty entry a trailing ";" leaves.
    static std::optional<std::string> Find(const std::string& list, const std::string& code);
    // The Gcoin an entry pays: the sum of its "coin" rewards whose amount is a whole number.
    static int CoinReward(const std::string& entry);
};
