/*
 * Offers the starter pack until its bought mark is stored, and greys out the menu's button
 * afterwards. The Purchaser writes the mark with the grant; this popup reads it from the settings
 * each time, so it keeps no copy that could go stale.
 */
#include "shop/starter_pack_popup.h"

#include "menu/menu_canvas.h"
#include "platform/canvas_group.h"
#include "platform/game_object.h"
#include "platform/player_prefs.h"
#include "shop/purchaser.h"

engine::Ref<StarterPackPopup> StarterPackPopup::instance;

void StarterPackPopup::Awake() { instance = this; }

void StarterPackPopup::RemapRefs(const engine::ObjectMap& map) { map.Remap(starterPackButton); }

// The key must stay the same as the one Purchaser::GrantOf writes for a Starterpack.
bool StarterPackPopup::IsBuyStarterPack() { return engine::PlayerPrefs::GetInt("BuyStarterPack", 0) == 1; }

void StarterPackPopup::SetBuyStarterPack(bool bought) { engine::PlayerPrefs::SetInt("BuyStarterPack", bought ? 1 : 0); }

void StarterPackPopup::CheckBuyStarterPack() {
    // Needs both the button and its canvas group; without either, nothing changes.
    auto* group = starterPackButton ? starterPackButton->GetComponent<engine::CanvasGroup>() : nullptr;
    if (!group) return;
    const bool bought = IsBuyStarterPack();
    group->interactable = !bought;
    group->alpha = bought ? kBoughtAlpha : 1;
}

void StarterPackPopup::Show() {
    if (!IsBuyStarterPack()) gameObject()->SetActive(true);
}

// The Purchaser has stored the pack's grant (ad removal, the Gcoin, the bought mark) with the
// transaction; what is left is the menu's display.
void StarterPackPopup::OnClickBuy() {
    if (!Purchaser::instance) return;
    engine::Ref<StarterPackPopup> self(this);
    Purchaser::instance->BuyProduct(productId, [self] {
        if (MenuCanvas::instance) MenuCanvas::instance->SaveCoin(0, true);
        // The popup may be gone when the store answers; the menu's coins are updated before this
        // test, so that happens either way.
        if (!self) return;
        self->gameObject()->SetActive(false);
        self->CheckBuyStarterPack();
    });
}

void StarterPackPopup::OnClickClose() { gameObject()->SetActive(false); }
