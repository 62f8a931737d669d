/*
 * Gives access to the information board and looks up upgrade prices by kind and current level.
 */
#include "gameplay_ui/board_information.h"

#include "guns/set_information.h"
#include "platform/game_object.h"
#include "progress/game_data.h"

engine::Ref<BoardInformation> BoardInformation::instan;

void BoardInformation::Awake() {
    if (!instan) instan = this;
}

bool BoardInformation::IsOpen() { return instan && instan->gameObject()->activeInHierarchy(); }

int BoardInformation::GetPriceFC(int k) {
    const SetPriceUpLevelFC prices = SetInformation::SetUpFC();
    const std::array<int, 6>* list = prices.ListOf(k);
    // A kind without a price list gets the price 8888; otherwise the level index must be 0 to 5.
    if (!list) return 8888;
    return (*list)[static_cast<std::size_t>(GameData::GetLevelIndex(k))];
}
