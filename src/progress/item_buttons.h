#pragma once

#include <cstdint>

// The item bar's buttons: the eight items, then the slide toggle and the shop button.
enum class ItemButtons : std::int32_t {
    item1 = 0,
    item2 = 1,
    item3 = 2,
    item4 = 3,
    item5 = 4,
    item6 = 5,
    item7 = 6,
    item8 = 7,
    enableItem = 8,
    itemShop = 9,
};
