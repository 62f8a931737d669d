#pragma once

#include <array>

#include "platform/audio_clip.h"
#include "platform/component.h"
#include "platform/drawing_components.h"
#include "platform/object_ref.h"
#include "platform/routine.h"
#include "platform/sprite.h"

// The shop's two tabs and the click feedback of its rows.
class ShopButtons : public engine::Behaviour<ShopButtons> {
public:
    std::array<engine::SpriteHandle, 2> iconTab{};  // idle, selected
    engine::Ref<engine::SpriteRenderer> imgTabCoin, imgTabItem;
    engine::Ref<engine::GameObject> itemRows, gcoinRows;
    engine::Ref<engine::GameObject> clickGcoinHighlight, clickItemHighlight;
    engine::AudioClipHandle clipClicked;
    bool isBuyingGcoin = false;

    void RemapRefs(const engine::ObjectMap& map) override;

    void OnClickTabBuyItem();
    void OnClickBuyCoin();
    void OnItemIn();
    void BuyGcoin();
    // Every row's tap: the current tab's highlight flashes at the row.
    void OnClickItem(engine::GameObject& row);
    void OnClickOffShop();
    void CallSoundSingle(const engine::AudioClipHandle& clip);

private:
    void SetTabImages();
    engine::Routine FlashHighlight(engine::Ref<engine::GameObject> highlight);

    engine::RoutineHandle flash_;
};
