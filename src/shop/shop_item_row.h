#pragma once

#include "platform/component.h"
#include "platform/drawing_components.h"
#include "platform/object_ref.h"
#include "platform/routine.h"
#include "progress/item_buttons.h"

// One item of the shop's item tab, bought one at a time for its Gcoin price.
class ShopItemRow : public engine::Behaviour<ShopItemRow> {
public:
    ItemButtons item = ItemButtons::item1;
    engine::Ref<engine::GameObject> gcoinTabHint;  // flashes over the Gcoin tab when the balance is short
    engine::Ref<engine::Text> txtTitle, txtCount, txtCost;

    void Start() override;
    void RemapRefs(const engine::ObjectMap& map) override;

    // True when the item was bought.
    bool BuyItem();
    void ShowCount();

private:
    engine::Routine FlashHint();
    static inline engine::RoutineHandle flash_;
    static inline engine::Ref<ShopItemRow> flashOwner_;
};
