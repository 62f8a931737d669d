/*
 * Pays Gcoin for a watched rewarded video and locks the row's button while the shop's video cover
 * is up. BuyItemVideo starts the ad; its answer marks the video as used, pays, updates the cover
 * and then sets the button from it.
 */
#include "shop/shop_video_row.h"

#include "platform/game_object.h"
#include "progress/inventory.h"
#include "rewards/free_video.h"
#include "platform/drawing_components.h"
#include "services/ads.h"
#include "shop/shop_controller.h"
#include "tutorial/video_tour.h"

namespace {

// Exactly one branch pays: a live VideoTour takes over the payment, otherwise the coins go
// straight to the inventory.
void PayGcoin() {
    if (VideoTour::instance) {
        VideoTour::instance->AddGcoin();
    } else {
        Inventory::AddCoin(Inventory::gcoinWhenSceneVideo);
    }
    if (ShopController::instance) ShopController::instance->DisplayTextGcoin();
}

void SetAnswering(engine::Button& button, bool answering) {
    button.interactable = answering;
    if (auto* picture = button.gameObject()->GetComponent<engine::SpriteRenderer>())
        picture->color = answering ? engine::Color::White() : engine::Color{0.45f, 0.45f, 0.45f, 1};
}

}  // namespace

void ShopVideoRow::RemapRefs(const engine::ObjectMap& map) { map.Remap(button); }

// Without a shop or a cover the button stays usable.
void ShopVideoRow::OnEnable() {
    const ShopController* shop = ShopController::instance.get();
    const bool covered = shop && shop->disableVideo && shop->disableVideo->activeSelf();
    if (button) SetAnswering(*button, !covered);
}

void ShopVideoRow::BuyItemVideo() {
    if (!Ads::instance || (button && !button->interactable)) return;
    engine::Ref<ShopVideoRow> self(this);
    // The Ref guards only the button's update, so the reward is paid even if the row has gone by
    // then.
    Ads::instance->ShowRewardedVideo([self](bool rewarded) {
        if (!rewarded) return;
        FreeVideo::SetVideo();
        PayGcoin();
        // Must come before OnEnable, which reads whether the cover is active.
        if (ShopController::instance) ShopController::instance->ShowVideoCover();
        if (self) self->OnEnable();
    });
}
