/*
 * Drives the gift-code popup by name lookups and taps. The calls go in order: open the popup, type
 * a code, confirm it; each tap is followed by two frames so that its effect is there for the next
 * step.
 */
#include "bots/gift_code_player.h"

#include <stdexcept>

#include "menu/gift_code_popup.h"
#include "platform/engine.h"

namespace {

constexpr int kButtonPatience = 120;

// Throws instead of returning null, so callers use the result unchecked.
engine::GameObject* Named(MenuRun& menu, const char* name) {
    engine::GameObject* o = menu.engine().FindByName(name);
    if (!o) throw std::runtime_error(std::string("the menu has no ") + name);
    return o;
}

// Taps an object of the menu and lets the tap land.
void TapOn(MenuRun& menu, const char* name) {
    if (!menu.Tap(*Named(menu, name))) throw std::runtime_error(std::string("the menu's ") + name + " is not on screen");
    menu.run().RunFrames(2);
}

}  // namespace

void OpenGiftCodePopup(MenuRun& menu) {
    if (!menu.OpenMapSelect()) throw std::runtime_error("the menu did not open its map selection");
    // The button may exist before it shows, so the wait is for it to be active in the hierarchy.
    if (!menu.RunUntil([&] { return Named(menu, "btnGiftCode")->activeInHierarchy(); }, kButtonPatience))
        throw std::runtime_error("the menu shows no gift-code button");
    TapOn(menu, "btnGiftCode");
    menu.run().AdvanceSeconds(GiftCodePopup::kOpenSeconds);
    if (!Named(menu, "GiftCodeManager")->activeInHierarchy()) throw std::runtime_error("the gift-code popup did not open");
}

void TypeGiftCode(MenuRun& menu, const std::string& text) {
    TapOn(menu, "btnInputField");
    menu.run().TypeText(text);
    menu.run().RunFrames(2);
}

GiftCodes::Result ConfirmGiftCode(MenuRun& menu) {
    auto* popup = Named(menu, "GiftCodeManager")->GetComponent<GiftCodePopup>();
    TapOn(menu, "btnConfirm");
    // Read after the tap's two frames, once the popup has had time to answer.
    return popup->lastResult.value_or(GiftCodes::Result::unknown);
}
