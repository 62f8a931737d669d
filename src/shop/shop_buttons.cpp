/*
 * Switches the shop between its item and Gcoin tabs and answers taps with a sound and a short
 * highlight. isBuyingGcoin is the shared state: it picks the tab pictures and the highlight that
 * flashes. The tab handlers set it, tell the video tour, and then swap the row groups.
 */
#include "shop/shop_buttons.h"

#include "audio/menu_sound.h"
#include "audio/sound_manager.h"
#include "gameplay_ui/coroutine_util.h"
#include "platform/game_object.h"
#include "shop/shop_controller.h"
#include "tutorial/video_tour.h"

namespace {

constexpr float kHighlightSeconds = 0.1f;

}  // namespace

void ShopButtons::RemapRefs(const engine::ObjectMap& map) {
    map.Remap(imgTabCoin);
    map.Remap(imgTabItem);
    map.Remap(itemRows);
    map.Remap(gcoinRows);
    map.Remap(clickGcoinHighlight);
    map.Remap(clickItemHighlight);
}

void ShopButtons::SetTabImages() {
    // iconTab[1] is the selected picture, so with isBuyingGcoin true the coin tab takes index 1
    // and the item tab index 0.
    if (imgTabCoin) imgTabCoin->sprite = iconTab[isBuyingGcoin ? 1 : 0];
    if (imgTabItem) imgTabItem->sprite = iconTab[isBuyingGcoin ? 0 : 1];
}

void ShopButtons::OnClickTabBuyItem() {
    isBuyingGcoin = false;
    if (VideoTour::instance) VideoTour::instance->SetStateVideo(VideoTourEvent::clickShopItem);
    OnItemIn();
}

// Reads isBuyingGcoin through SetTabImages but does not set it, so a caller must clear it first,
// as ShopController does on opening.
void ShopButtons::OnItemIn() {
    SetTabImages();
    CallSoundSingle(clipClicked);
    if (itemRows) itemRows->SetActive(true);
    if (gcoinRows) gcoinRows->SetActive(false);
}

void ShopButtons::OnClickBuyCoin() {
    isBuyingGcoin = true;
    if (VideoTour::instance) VideoTour::instance->SetStateVideo(VideoTourEvent::clickShopGcoin);
    BuyGcoin();
}

void ShopButtons::BuyGcoin() {
    // Set here as well because ShopController::OnBuyGcoin enters without going through
    // OnClickBuyCoin.
    isBuyingGcoin = true;
    SetTabImages();
    if (itemRows) itemRows->SetActive(false);
    if (gcoinRows) gcoinRows->SetActive(true);
    CallSoundSingle(clipClicked);
}

void ShopButtons::OnClickItem(engine::GameObject& row) {
    CallSoundSingle(clipClicked);
    engine::Ref<engine::GameObject> highlight = isBuyingGcoin ? clickGcoinHighlight : clickItemHighlight;
    if (!highlight) return;
    highlight->SetPosition(row.position() + engine::Vector3{0, 0, -0.05f});
    // Without this stop, a second tap 0.06 seconds after the first would lose its highlight after
    // 0.04 seconds, when the first flash ends.
    if (flash_) StopCoroutine(flash_);
    flash_ = StartCoroutine(FlashHighlight(highlight));
}

engine::Routine ShopButtons::FlashHighlight(engine::Ref<engine::GameObject> highlight) {
    highlight->SetActive(true);
    co_await CoroutineUtil::WaitForRealSeconds(kHighlightSeconds);
    // The highlight may have been destroyed during the wait.
    if (highlight) highlight->SetActive(false);
}

void ShopButtons::OnClickOffShop() {
    CallSoundSingle(clipClicked);
    if (ShopController::instance) ShopController::instance->OnOffShop(false);
}

void ShopButtons::CallSoundSingle(const engine::AudioClipHandle& clip) {
    if (!clip) return;
    // MenuSound is only the fallback, so a click is not played twice when both exist.
    if (SoundManager::instance) {
        SoundManager::instance->PlaySingle(clip);
    } else if (MenuSound::instance) {
        MenuSound::instance->PlaySingle(clip);
    }
}
