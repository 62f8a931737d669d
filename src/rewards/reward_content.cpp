/*
 * Pays rewards as coins or items and gives quest kinds their names.
 */
#include "rewards/reward_content.h"

#include "audio/menu_sound.h"
#include "gameplay_ui/event_dispatcher.h"
#include "menu/menu_canvas.h"
#include "progress/inventory.h"

const char* QuestKindName(QuestKind kind) {
    switch (kind) {
        case QuestKind::KillEnemy: return "KillEnemy";
        case QuestKind::WatchVideo5: return "WatchVideo5";
        case QuestKind::NewLevel: return "NewLevel";
        case QuestKind::PlayGame: return "PlayGame";
        case QuestKind::All: return "All";
    }
    return "";
}

void GrantReward(RewardKind kind, int amount, bool itemSound) {
    if (kind == RewardKind::coin) {
        // Without a menu canvas the coins go straight to the inventory, so the reward is paid
        // either way.
        if (MenuCanvas::instance) MenuCanvas::instance->SaveCoin(amount, true);
        else Inventory::AddCoin(amount);
        return;
    }
    if (itemSound && MenuSound::instance) MenuSound::instance->PlayItem();
    // Kind 0 is the coin, so items start at 1 and the item index is one lower: item3 becomes 2.
    Inventory::AddNumberItem(static_cast<ItemButtons>(static_cast<int>(kind) - 1), amount);
}
