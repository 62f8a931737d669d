/*
 * Holds the compile-time prices that Inventory::GetItemPrice looks up; they do not rise
 * throughout, as item 7 costs more than item 8.
 */
#pragma once

// Gcoin prices of the eight items.
struct ItemPrices {
    static constexpr int priceItem1 = 300;
    static constexpr int priceItem2 = 500;
    static constexpr int priceItem3 = 800;
    static constexpr int priceItem4 = 1200;
    static constexpr int priceItem5 = 2000;
    static constexpr int priceItem6 = 3000;
    static constexpr int priceItem7 = 12000;
    static constexpr int priceItem8 = 10000;
};
