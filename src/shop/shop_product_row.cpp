/*
 * Fills one product row from the Purchaser's catalogue and starts its purchase, refreshing the
 * shown balances once it is granted.
 */
#include "shop/shop_product_row.h"

#include <cctype>

#include "match/game_controller.h"
#include "shop/purchaser.h"
#include "shop/shop_controller.h"

void ShopProductRow::Start() {
    if (!Purchaser::instance) return;
    const Product* product = Purchaser::instance->FindCatalogueProduct(productId);
    if (txtCost) txtCost->text = Purchaser::instance->GetCost(productId);
    // The price is already set here, so a row whose id is not in the catalogue still shows one.
    if (!product) return;
    std::string title = product->title;
    // toupper is undefined for negative values, which a plain char outside ASCII can have.
    for (char& c : title) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (txtTitle) txtTitle->text = title;
    if (txtValue) txtValue->text = product->kind == ProductKind::RemoveAds ? "" : "X" + std::to_string(product->value);
}

void ShopProductRow::RemapRefs(const engine::ObjectMap& map) {
    map.Remap(txtCost);
    map.Remap(txtValue);
    map.Remap(txtTitle);
}

void ShopProductRow::OnClickBuy() {
    if (!Purchaser::instance) return;
    Purchaser::instance->BuyProduct(productId, [] {
        if (ShopController::instance) ShopController::instance->DisplayTextGcoin();
    });
}
