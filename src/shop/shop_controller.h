#pragma once

#include <string>

#include "platform/component.h"
#include "platform/drawing_components.h"
#include "platform/math.h"
#include "platform/object_ref.h"

class ShopButtons;

// The shop panel: opening and closing it (a slide in real time), its open state, and in a match
// the pause it holds under its own name while open.
class ShopController : public engine::Behaviour<ShopController> {
public:
    static inline const std::string nameShop = "ChoseShop";
    static engine::Ref<ShopController> instance;
    // True from the opening call until the closing one.
    static inline bool isShopOn = false;

    // Scene values.
    engine::Ref<engine::GameObject> disableVideo;
    engine::Ref<engine::GameObject> imgBack;
    float speedMove = 0.3f;
    engine::Ref<engine::GameObject> objShop;
    engine::Vector3 openPosition, closedPosition;
    engine::Ref<ShopButtons> buttonShop;
    engine::Ref<engine::Text> textGcoin;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void RemapRefs(const engine::ObjectMap& map) override;

    void OnOffShop(bool isOn);
    // Straight to the Gcoin tab.
    void OnBuyGcoin();
    // The shop's own balance, the menu's and, in a match, the HUD's.
    void DisplayTextGcoin();
    bool IsSliding() const;

    // The free video's row is covered while the hour's wait runs.
    void ShowVideoCover();

private:
    void Off();
};
