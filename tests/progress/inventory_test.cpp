/*
 * Checks the coin balance, the item counts and the prices. Each balance is an int under its own
 * key in the store, changed by adding an amount that may be negative, and reads as 0 when nothing
 * is stored.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "progress/inventory.h"
#include "progress/progress_test.h"

namespace {

using engine::PrefValue;

class InventoryTest : public ProgressTest {};

TEST_F(InventoryTest, CoinsAddUpUnderCoin) {
    EXPECT_EQ(Inventory::GetCoin(), 0);
    Inventory::AddCoin(250);
    Inventory::AddCoin(-100);
    EXPECT_EQ(Inventory::GetCoin(), 150);
    EXPECT_EQ(Stored("Coin"), PrefValue(150));
}

// Adding 200 to INT_MAX - 5 would overflow, which is undefined for a signed int, so the sum is
// held at the limit. The same applies downwards: INT_MIN + 1 less 3 stays at INT_MIN.
TEST_F(InventoryTest, BalancesStopAtTheIntLimits) {
    store->Set("Coin", INT_MAX - 5);
    Inventory::AddCoin(200);
    EXPECT_EQ(Inventory::GetCoin(), INT_MAX);
    store->Set("item2", INT_MIN + 1);
    Inventory::AddNumberItem(ItemButtons::item2, -3);
    EXPECT_EQ(Inventory::GetNumberItem(ItemButtons::item2), INT_MIN);
}

TEST_F(InventoryTest, EachItemHasItsKeyAndPrice) {
    struct Case {
        ItemButtons item;
        const char* key;
        int price;
    };
    const Case cases[] = {
        {ItemButtons::item1, "item1", 300},  {ItemButtons::item2, "item2", 500},   {ItemButtons::item3, "item3", 800},
        {ItemButtons::item4, "item4", 1200}, {ItemButtons::item5, "item5", 2000},  {ItemButtons::item6, "item6", 3000},
        {ItemButtons::item7, "item7", 12000}, {ItemButtons::item8, "item8", 10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Inventory::GetNameItem(c.item), c.key);
        EXPECT_EQ(Inventory::GetItemPrice(c.item), c.price);
        // Two separate amounts show that the count adds up to 3 and is not replaced.
        Inventory::AddNumberItem(c.item, 2);
        Inventory::AddNumberItem(c.item, 1);
        EXPECT_EQ(Inventory::GetNumberItem(c.item), 3);
        EXPECT_EQ(Stored(c.key), PrefValue(3));
    }
}

TEST_F(InventoryTest, BarButtonsHaveNoStockAndNoPrice) {
    for (ItemButtons button : {ItemButtons::enableItem, ItemButtons::itemShop, static_cast<ItemButtons>(-1)}) {
        Inventory::AddNumberItem(button, 5);
        EXPECT_EQ(Inventory::GetNumberItem(button), 0);
        EXPECT_EQ(Inventory::GetItemPrice(button), 0);
        EXPECT_EQ(Inventory::GetNameItem(button), "");
    }
    // The adds above must not have created any key, not even one with the empty name.
    EXPECT_TRUE(store->All().empty());
}

}  // namespace
