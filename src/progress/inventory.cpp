/*
 * Keeps the coin balance and eight item counts in PlayerPrefs, each change being a read, a capped
 * addition and a write. Item functions first test HasStock, because the button enum also has two
 * entries without a count or price. The enum value then serves as the index into the key and price
 * tables, so the tables must stay in enum order.
 */
#include "progress/inventory.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "platform/player_prefs.h"
#include "progress/inventory_keys.h"
#include "progress/item_prices.h"

namespace {

using engine::PlayerPrefs;

// This relies on item1 to item8 being the consecutive values 0 to 7.
bool HasStock(ItemButtons item) { return item >= ItemButtons::item1 && item <= ItemButtons::item8; }

// A count at the int limit stays there instead of wrapping round to a negative one.
int SaturatedSum(int a, int b) {
    // Adding in 64 bits avoids int overflow: 2147483647 + 5 is clamped back to 2147483647. A
    // negative amount lowers the count.
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX));
}

}  // namespace

int Inventory::GetCoin() { return PlayerPrefs::GetInt(InventoryKeys::coin, 0); }

void Inventory::AddCoin(int a) { PlayerPrefs::SetInt(InventoryKeys::coin, SaturatedSum(a, GetCoin())); }

std::string Inventory::GetNameItem(ItemButtons item) {
    static const char* const kKeys[] = {InventoryKeys::item1, InventoryKeys::item2, InventoryKeys::item3,
                                        InventoryKeys::item4, InventoryKeys::item5, InventoryKeys::item6,
                                        InventoryKeys::item7, InventoryKeys::item8};
    return HasStock(item) ? kKeys[static_cast<int>(item)] : "";
}

int Inventory::GetNumberItem(ItemButtons item) {
    return HasStock(item) ? PlayerPrefs::GetInt(GetNameItem(item), 0) : 0;
}

void Inventory::AddNumberItem(ItemButtons item, int a) {
    // Without this return, the buttons without stock would all write a count under the same empty
    // key.
    if (!HasStock(item)) return;
    PlayerPrefs::SetInt(GetNameItem(item), SaturatedSum(GetNumberItem(item), a));
}

int Inventory::GetItemPrice(ItemButtons item) {
    static constexpr int kPrices[] = {ItemPrices::priceItem1, ItemPrices::priceItem2, ItemPrices::priceItem3,
                                      ItemPrices::priceItem4, ItemPrices::priceItem5, ItemPrices::priceItem6,
                                      ItemPrices::priceItem7, ItemPrices::priceItem8};
    return HasStock(item) ? kPrices[static_cast<int>(item)] : 0;
}
