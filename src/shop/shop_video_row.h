#pragma once

#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/ui_button.h"

// The free video of the shop's Gcoin tab: a watched video pays 200 Gcoin (in a match through the
// video tour, which counts the HUD up) and starts the hour it shares with the menu's free video.
// Its button answers only while the shop's video cover is down.
class ShopVideoRow : public engine::Behaviour<ShopVideoRow> {
public:
    engine::Ref<engine::Button> button;

    void OnEnable() override;
    void RemapRefs(const engine::ObjectMap& map) override;
    void BuyItemVideo();
};
