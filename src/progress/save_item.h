#pragma once

#include <string>

#include "progress/name_item.h"

// The Gcoin balance and the item stocks kept in the settings store.
class SaveItem {
public:
    static constexpr int gcoinWhenSceneVideo = 200;
    static constexpr int moneyWhenSceneVideo = 300;

    static int GetCoin();
    static void AddCoin(int a);
    // The stock key of item1..item8; empty for the other buttons, which have no stock.
    static std::string GetNameItem(NameItem enu_Item);
    static int GetNumberItem(NameItem enu_Item);
    static void AddNumberItem(NameItem enu_Item, int a);
    static int GetPriseItem(NameItem enu_nameItem);
};
