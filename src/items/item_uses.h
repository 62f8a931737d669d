#pragma once

#include <array>

// What the match's items have done so far: units spent and units given, per item (item1..item8 at
// 0..7). The item bar adds to it; the headless tally and the rule checker read it.
struct ItemUses {
    static inline std::array<int, 8> spent{};
    static inline std::array<int, 8> given{};

    static void Reset() {
        spent.fill(0);
        given.fill(0);
    }
};
