/*
 * Puts a buy question on screen and passes the yes or no to one stored callback, which is used up
 * by the answer or by the next question.
 */
#include "shop/purchase_confirm_panel.h"
#include <utility>

#include "platform/game_object.h"
#include "shop/purchaser.h"

engine::Ref<PurchaseConfirmPanel> PurchaseConfirmPanel::instance;

void PurchaseConfirmPanel::Awake() { instance = this; }

void PurchaseConfirmPanel::Ask(const std::string& productId, std::function<void(bool buy)> answer) {
    // A question still open is cancelled by the new one.
    if (answer_) std::exchange(answer_, {})(false);
    answer_ = std::move(answer);
    // Without a catalogue entry the id stands in for the title.
    const Product* product = Purchaser::instance ? Purchaser::instance->FindCatalogueProduct(productId) : nullptr;
    const std::string price = Purchaser::instance ? Purchaser::instance->GetCost(productId) : "";
    if (question) question->text = "Buy " + (product ? product->title : productId) + " for " + price + "?";
    gameObject()->SetActive(true);
}

void PurchaseConfirmPanel::Answer(bool buy) {
    gameObject()->SetActive(false);
    // Emptied before the call, so a callback that asks again keeps its new question.
    if (answer_) std::exchange(answer_, {})(buy);
}
