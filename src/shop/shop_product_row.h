#pragma once

#include <string>

#include "platform/component.h"
#include "platform/drawing_components.h"
#include "platform/object_ref.h"

// One product of the shop's Gcoin tab; the store's confirmation grants it (through the Purchaser)
// and then refreshes what shows the balance and the stocks.
class ShopProductRow : public engine::Behaviour<ShopProductRow> {
public:
    std::string productId;
    engine::Ref<engine::Text> txtCost, txtValue, txtTitle;

    void Start() override;
    void RemapRefs(const engine::ObjectMap& map) override;
    void OnClickBuy();
};
