/*
 * Sells one unit of an item for Gcoin and shows its price and stock. BuyItem compares the balance
 * with the price, then either moves the coins and the unit through Inventory and refreshes the
 * balances, or flashes the hint over the Gcoin tab.
 */
#include "shop/shop_item_row.h"

#include <string>

#include "gameplay_ui/coroutine_util.h"
#include "match/game_controller.h"
#include "platform/game_object.h"
#include "progress/inventory.h"
#include "shop/shop_controller.h"

namespace {

constexpr float kHintStart = 0.1f;
constexpr float kHintStep = 0.1f;
constexpr float kHintTop = 0.56f;

}  // namespace

void ShopItemRow::Start() {
    if (txtCost) txtCost->text = std::to_string(Inventory::GetItemPrice(item));
    ShowCount();
}

void ShopItemRow::RemapRefs(const engine::ObjectMap& map) {
    map.Remap(gcoinTabHint);
    map.Remap(txtTitle);
    map.Remap(txtCount);
    map.Remap(txtCost);
}

void ShopItemRow::ShowCount() {
    if (txtCount) txtCount->text = "x" + std::to_string(Inventory::GetNumberItem(item));
}

bool ShopItemRow::BuyItem() {
    const int price = Inventory::GetItemPrice(item);
    // A balance equal to the price is enough: 100 Gcoin buys an item at 100 and leaves 0.
    const bool paid = Inventory::GetCoin() >= price;
    if (!paid) {
        // The handle and its owner are static because one flash is tracked for all rows; it is
        // stopped through the row that started it.
        if (flashOwner_) flashOwner_->StopCoroutine(flash_);
        flashOwner_ = this;
        flash_ = StartCoroutine(FlashHint());
    } else {
        if (GameController::instance)
            GameController::instance->CallSoundSingle(GameController::instance->clipGCoinWin);
        Inventory::AddCoin(-price);
        Inventory::AddNumberItem(item, 1);
        if (ShopController::instance) ShopController::instance->DisplayTextGcoin();
    }
    ShowCount();
    return paid;
}

// Up from 0.1 by 0.1 a frame to 0.56 or more, then down again to 0, where it hides.
engine::Routine ShopItemRow::FlashHint() {
    engine::Ref<engine::GameObject> hint = gcoinTabHint;
    if (!hint) co_return;
    hint->SetActive(true);
    // Without a child picture the loop is skipped and the hint hides at once.
    auto* picture = hint->childCount() > 0 ? hint->GetChild(0)->GetComponent<engine::SpriteRenderer>() : nullptr;
    float alpha = kHintStart, step = kHintStep;
    while (hint && picture && alpha != 0) {
        picture->color.a = alpha;
        co_await engine::WaitForFrame{};
        if (alpha >= kHintTop) step = -kHintStep;
        alpha += step;
        // Sets an exact 0, which the loop's test needs; repeated float steps of 0.1 might pass 0
        // without ever equalling it. The rise turns at about 0.6, the first step not below 0.56.
        if (alpha < kHintStep && step < 0) alpha = 0;
        if (hint) picture->color.a = alpha;
    }
    if (hint) hint->SetActive(false);
}
