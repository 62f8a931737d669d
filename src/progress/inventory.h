#pragma once

#include <string>

#include "progress/item_buttons.h"

// The Gcoin balance and the item stocks kept in the settings store.
class Inventory {
public:
    static constexpr int gcoinWhenSceneVideo = 200;
    static constexpr int moneyWhenSceneVideo = 300;

    static int GetCoin();
    static void AddCoin(int a);
    // The stock key of item1..item8; empty for the other buttons, which have no stock.
    static std::string GetNameItem(ItemButtons item);
    static int GetNumberItem(ItemButtons item);
    static void AddNumberItem(ItemButtons item, int a);
    static int GetItemPrice(ItemButtons item);
};
