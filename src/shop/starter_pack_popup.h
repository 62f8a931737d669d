#pragma once

#include <string>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/object_ref.h"

// The menu's starter-pack offer: ad removal and 20000 Gcoin, once.
class StarterPackPopup : public engine::Behaviour<StarterPackPopup> {
public:
    static constexpr float kBoughtAlpha = 0.6f;
    static engine::Ref<StarterPackPopup> instance;

    engine::Ref<engine::GameObject> starterPackButton;  // the menu's button, with a canvas group
    std::string productId;

    void Awake() override;
    void RemapRefs(const engine::ObjectMap& map) override;

    static bool IsBuyStarterPack();
    static void SetBuyStarterPack(bool bought);
    // The menu's button answers only while the pack was not bought.
    void CheckBuyStarterPack();
    static bool IsOpen() { return instance && instance->gameObject()->activeSelf(); }
    void Show();
    void OnClickBuy();
    void OnClickClose();
};
