/*
 * Reads and changes the coin balance and the item stocks straight in the settings store, keeping
 * no copy of its own. Both adders read the current count, add to it with saturation and write the
 * sum back. HasStock guards the item functions, so an item without stock reads as zero or empty
 * text and an add to it writes nothing.
 */
#include "progress/save_item.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "platform/player_prefs.h"
#include "progress/name_item_coin.h"
#include "progress/pirse_item.h"

namespace {

using engine::PlayerPrefs;

// The tables below are indexed by the enum value itself, so item1 to item8 must stay 0 to 7 in
// order.
bool HasStock(NameItem item) { return item >= NameItem::item1 && item <= NameItem::item8; }

// A count at the int limit stays there instead of wrapping round to a negative one.
int SaturatedSum(int a, int b) {
    // The sum is taken in 64 bits because an int addition would overflow before the clamp:
    // 2147483647 + 1 is 2147483648 here and comes back as 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX));
}

}  // namespace

int SaveItem::GetCoin() { return PlayerPrefs::GetInt(NameItemCoin::coin, 0); }

void SaveItem::AddCoin(int a) { PlayerPrefs::SetInt(NameItemCoin::coin, SaturatedSum(a, GetCoin())); }

std::string SaveItem::GetNameItem(NameItem enu_Item) {
    static const char* const kKeys[] = {NameItemCoin::item1, NameItemCoin::item2, NameItemCoin::item3,
                                        NameItemCoin::item4, NameItemCoin::item5, NameItemCoin::item6,
                                        NameItemCoin::item7, NameItemCoin::item8};
    return HasStock(enu_Item) ? kKeys[static_cast<int>(enu_Item)] : "";
}

int SaveItem::GetNumberItem(NameItem enu_Item) {
    return HasStock(enu_Item) ? PlayerPrefs::GetInt(GetNameItem(enu_Item), 0) : 0;
}

void SaveItem::AddNumberItem(NameItem enu_Item, int a) {
    if (!HasStock(enu_Item)) return;
    PlayerPrefs::SetInt(GetNameItem(enu_Item), SaturatedSum(GetNumberItem(enu_Item), a));
}

int SaveItem::GetPriseItem(NameItem enu_nameItem) {
    static constexpr int kPrices[] = {PirseItem::priseItem1, PirseItem::priseItem2, PirseItem::priseItem3,
                                      PirseItem::priseItem4, PirseItem::priseItem5, PirseItem::priseItem6,
                                      PirseItem::priseItem7, PirseItem::priseItem8};
    return HasStock(enu_nameItem) ? kPrices[static_cast<int>(enu_nameItem)] : 0;
}
