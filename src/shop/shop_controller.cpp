/*
 * Opens and closes the shop by sliding its panel between two positions. OnOffShop also tells the
 * match's pause and the tour, raises or drops the backdrop and, on opening, brings the video
 * cover, the item tab and the balances up to date before the slide starts. Other classes reach the
 * panel through instance and read isShopOn.
 */
#include "shop/shop_controller.h"

#include "gameplay_ui/match_input.h"
#include "match/game_controller.h"
#include "menu/menu_canvas.h"
#include "platform/game_object.h"
#include "platform/tween.h"
#include "progress/inventory.h"
#include "rewards/free_video.h"
#include "shop/shop_buttons.h"
#include "tutorial/video_tour.h"

engine::Ref<ShopController> ShopController::instance;

namespace {

constexpr float kSetUpDelay = 0.0168f;

}  // namespace

void ShopController::Awake() {
    instance = this;
    isShopOn = false;
    Invoke(&ShopController::Off, kSetUpDelay);
}

void ShopController::OnDestroy() {
    // isShopOn is shared by all instances, so a shop that another has already replaced must not
    // clear it.
    if (instance.get() == this) isShopOn = false;
}

void ShopController::RemapRefs(const engine::ObjectMap& map) {
    map.Remap(disableVideo);
    map.Remap(imgBack);
    map.Remap(objShop);
    map.Remap(buttonShop);
    map.Remap(textGcoin);
}

void ShopController::Off() {
    isShopOn = false;
    if (objShop) objShop->SetLocalPosition(closedPosition);
    if (imgBack) imgBack->SetActive(false);
}

bool ShopController::IsSliding() const {
    const auto* tweener = objShop ? objShop->GetComponent<engine::Tweener>() : nullptr;
    return tweener && tweener->IsPlaying(engine::TweenProperty::Position);
}

void ShopController::OnOffShop(bool isOn) {
    // Calls during a slide are dropped whole, so the pause call, isShopOn and the panel's target
    // change together or not at all.
    if (IsSliding() || !objShop) return;
    if (MatchInput::instance) MatchInput::instance->PauseGame(nameShop);
    if (VideoTour::instance) VideoTour::instance->SetStateVideo(VideoTourEvent::clickOffShop);
    if (isOn) {
        if (imgBack) imgBack->SetActive(true);
        isShopOn = true;
        ShowVideoCover();
        if (buttonShop) {
            // OnItemIn draws the tabs from this flag, so it has to be cleared first.
            buttonShop->isBuyingGcoin = false;
            buttonShop->OnItemIn();
        }
        DisplayTextGcoin();
        engine::TweenMove(*objShop, openPosition, speedMove, engine::Ease::OutQuad, true);
        return;
    }
    engine::TweenMove(*objShop, closedPosition, speedMove, engine::Ease::InQuad, true);
    // Falls as the closing slide begins; until the panel arrives, IsSliding is what blocks a new
    // opening.
    isShopOn = false;
    if (imgBack) imgBack->SetActive(false);
}

void ShopController::OnEnable() { ShowVideoCover(); }

// ShopVideoRow takes its button's state from this cover, so the cover must be updated before the
// row is.
void ShopController::ShowVideoCover() {
    if (disableVideo) disableVideo->SetActive(!FreeVideo::IsVideoAvailable());
}

void ShopController::OnBuyGcoin() {
    if (buttonShop) buttonShop->BuyGcoin();
}

void ShopController::DisplayTextGcoin() {
    if (textGcoin) textGcoin->text = std::to_string(Inventory::GetCoin());
    if (GameController::instance) GameController::instance->DisplayTextGcoin(-10);
    if (MenuCanvas::instance && MenuCanvas::instance->txtCoin)
        MenuCanvas::instance->txtCoin->text = std::to_string(Inventory::GetCoin());
}
