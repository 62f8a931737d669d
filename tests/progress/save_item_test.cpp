/*
 * Checks SaveItem's coin and item balances, prices and key names against the in-memory store of
 * ProgressTest. Balances are read back both through SaveItem and straight from the store, which
 * pins the keys as well as the sums.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "progress/progress_test.h"
#include "progress/save_item.h"

namespace {

using engine::PrefValue;

class SaveItemTest : public ProgressTest {};

TEST_F(SaveItemTest, CoinsAddUpUnderCoin) {
    EXPECT_EQ(SaveItem::GetCoin(), 0);
    SaveItem::AddCoin(250);
    SaveItem::AddCoin(-100);
    EXPECT_EQ(SaveItem::GetCoin(), 150);
    EXPECT_EQ(Stored("Coin"), PrefValue(150));
}

TEST_F(SaveItemTest, BalancesStopAtTheIntLimits) {
    // Starts 5 below the limit, so adding 200 would overflow an int; the balance must stop at
    // INT_MAX. The item below does the same downwards, from INT_MIN + 1 by -3.
    store->Set("Coin", INT_MAX - 5);
    SaveItem::AddCoin(200);
    EXPECT_EQ(SaveItem::GetCoin(), INT_MAX);
    store->Set("item2", INT_MIN + 1);
    SaveItem::AddNumberItem(NameItem::item2, -3);
    EXPECT_EQ(SaveItem::GetNumberItem(NameItem::item2), INT_MIN);
}

TEST_F(SaveItemTest, EachItemHasItsKeyAndPrice) {
    struct Case {
        NameItem item;
        const char* key;
        int price;
    };
    const Case cases[] = {
        {NameItem::item1, "item1", 300},  {NameItem::item2, "item2", 500},   {NameItem::item3, "item3", 800},
        {NameItem::item4, "item4", 1200}, {NameItem::item5, "item5", 2000},  {NameItem::item6, "item6", 3000},
        {NameItem::item7, "item7", 12000}, {NameItem::item8, "item8", 10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(SaveItem::GetNameItem(c.item), c.key);
        EXPECT_EQ(SaveItem::GetPriseItem(c.item), c.price);
        SaveItem::AddNumberItem(c.item, 2);
        // A second add tells adding from overwriting: 2 and then 1 must give 3.
        SaveItem::AddNumberItem(c.item, 1);
        EXPECT_EQ(SaveItem::GetNumberItem(c.item), 3);
        EXPECT_EQ(Stored(c.key), PrefValue(3));
    }
}

TEST_F(SaveItemTest, BarButtonsHaveNoStockAndNoPrice) {
    // The cast gives a value that is no named item; it must act like the two bar buttons.
    for (NameItem button : {NameItem::enableItem, NameItem::itemShop, static_cast<NameItem>(-1)}) {
        SaveItem::AddNumberItem(button, 5);
        EXPECT_EQ(SaveItem::GetNumberItem(button), 0);
        EXPECT_EQ(SaveItem::GetPriseItem(button), 0);
        EXPECT_EQ(SaveItem::GetNameItem(button), "");
    }
    // The adds of 5 must not have written under any key at all.
    EXPECT_TRUE(store->All().empty());
}

}  // namespace
