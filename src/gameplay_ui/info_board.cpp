/*
 * Answers two static queries: without a board IsOpen is false, while prices need no board at all.
 */
#include "gameplay_ui/info_board.h"

#include "guns/gun_roster.h"
#include "platform/game_object.h"
#include "progress/game_data.h"

engine::Ref<InfoBoard> InfoBoard::instance;

void InfoBoard::Awake() {
    if (!instance) instance = this;
}

bool InfoBoard::IsOpen() { return instance && instance->gameObject()->activeInHierarchy(); }

int InfoBoard::GetGunPrice(int k) {
    const PermanentUpgradePrices prices = GunRoster::MakePermanentUpgradePrices();
    const std::array<int, 6>* list = prices.ListOf(k);
    if (!list) return 8888;
    // Six prices per kind, so the level index must lie in 0 to 5.
    return (*list)[static_cast<std::size_t>(GameData::GetLevelIndex(k))];
}
