#pragma once

// Settings keys of the Gcoin balance and the item stocks.
struct InventoryKeys {
    static constexpr const char* coin = "Coin";
    static constexpr const char* item1 = "item1";
    static constexpr const char* item2 = "item2";
    static constexpr const char* item3 = "item3";
    static constexpr const char* item4 = "item4";
    static constexpr const char* item5 = "item5";
    static constexpr const char* item6 = "item6";
    static constexpr const char* item7 = "item7";
    static constexpr const char* item8 = "item8";
};
