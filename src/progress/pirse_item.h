/*
 * Holds eight compile-time prices, equal one for one to those in ItemPrices, so a changed price
 * has to be changed in both.
 */
#pragma once

// Gcoin prices of the eight items.
struct PirseItem {
    static constexpr int priseItem1 = 300;
    static constexpr int priseItem2 = 500;
    static constexpr int priseItem3 = 800;
    static constexpr int priseItem4 = 1200;
    static constexpr int priseItem5 = 2000;
    static constexpr int priseItem6 = 3000;
    static constexpr int priseItem7 = 12000;
    static constexpr int priseItem8 = 10000;
};
