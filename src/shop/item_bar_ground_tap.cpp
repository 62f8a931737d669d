/*
 * Recognises a tap on empty ground from a press and a release, and toggles the item bar. Update
 * first gives way to whatever blocks the tap: no match input, the health pause, the upgrade panel,
 * the shop or the settings. The press then decides whether the tap may count and stores its world
 * position; the release compares positions and acts. On map 1 it can also advance the tutorial.
 */
#include "shop/item_bar_ground_tap.h"

#include "gameplay_ui/match_input.h"
#include "gameplay_ui/upgrade_panel.h"
#include "guns/gun_menu.h"
#include "items/item_button.h"
#include "match/game_controller.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/ray_world.h"
#include "shop/shop_buttons.h"
#include "shop/shop_controller.h"
#include "tutorial/tutorial.h"

void ItemBarGroundTap::Update() {
    const MatchInput* buttons = MatchInput::instance.get();
    if (!buttons || buttons->isPauseGameToAddHealth || UpgradePanel::IsOpen()) return;
    if (ShopController::isShopOn) return;
    if (ShopController::instance && ShopController::instance->buttonShop)
        ShopController::instance->buttonShop->isBuyingGcoin = false;
    if (HeldBySettings()) return;
    if (engine::Input::GetMouseButtonDown()) {
        const engine::Vector3 at = engine::Input::mousePosition();
        // Decided at the press and remembered, because what lies under the finger may have changed
        // by the release.
        isClickSpace_ = !MenuShown() && NothingUnder(at);
        posMouse_ = World(at);
    }
    if (engine::Input::GetMouseButtonUp() && isClickSpace_) Release();
}

// The settings panel holds the tap while it is open, and for the frame that closes it.
bool ItemBarGroundTap::HeldBySettings() {
    const float now = engine::Time::realtimeSinceStartup();
    if (MatchInput::instance->isSetting) {
        isCheckSetting_ = true;
        timeDelayWhenOffSetting_ = now;
        return true;
    }
    if (!isCheckSetting_) return false;
    if (now - timeDelayWhenOffSetting_ < kSettingsGrace) isCheckSetting_ = false;
    return true;
}

bool ItemBarGroundTap::MenuShown() const {
    const GunMenu* menu = GunMenu::instance.get();
    if (!menu || !menu->menuButton || !menu->posMenuButtonAppear) return false;
    // The menu counts as shown when its button is within 0.1 of the appear position; farther away,
    // or with a reference unset, it counts as hidden.
    return engine::Vector3::Distance2D(menu->menuButton->position(), menu->posMenuButtonAppear->position()) <= 0.1f;
}

bool ItemBarGroundTap::NothingUnder(const engine::Vector3& screen) const {
    const engine::RayWorld& rays = engine::Engine::Get().rays();
    // A button may switch itself off when pressed, before this looks.
    if (rays.lastTapReachedObject()) return false;
    for (const auto& camera : {cameraButton, cameraZoomMove, cameraBuyGun})
        if (camera && rays.Raycast(*camera, screen)) return false;
    return true;
}

engine::Vector3 ItemBarGroundTap::World(const engine::Vector3& screen) const {
    return cameraButton ? cameraButton->ScreenToWorldPoint(screen) : screen;
}

void ItemBarGroundTap::Release() {
    isClickSpace_ = false;
    // Both points went through World, so the limit is in world units when the button camera is
    // set: a drift of 0.05 is a tap, 0.2 is not.
    if (engine::Vector3::Distance2D(World(engine::Input::mousePosition()), posMouse_) >= kMoveAllowed) return;
    if (itemBar) itemBar->OnOffAutoItem();
    Tutorial* tutorial = Tutorial::instance.get();
    const bool onMap1 = GameController::instance && GameController::instance->mapIndex == 1;
    if (!onMap1 || !tutorial || tutorial->isTutorialFinish || tutorial->chosenItemIndex < Tutorial::stepItem) return;
    tutorial->ClickIndex(TutorialStep::ItemChosen);
    // Putting the index below stepItem makes the test above fail, so the next tap does not answer
    // the same lesson again.
    tutorial->chosenItemIndex = Tutorial::stepItem - 1;
}
