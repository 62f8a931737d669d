/*
 * Opens the menu's popups and keeps the coin label equal to the stored balance. Start registers
 * the panels, hooks the gift-code callback and draws the first balance. A redeemed code comes back
 * as text, which OnGiftCodeDone splits and pays through SaveCoin, the same path other menu rewards
 * use.
 */
#include "menu/menu_canvas.h"

#include <cctype>
#include <sstream>
#include <vector>

#include "audio/menu_sound.h"
#include "gameplay_ui/event_dispatcher.h"
#include "platform/game_object.h"
#include "platform/player_prefs.h"
#include "platform/log.h"
#include "platform/tween.h"
#include "progress/inventory.h"
#include "rewards/achievements_panel.h"
#include "rewards/daily_gift.h"
#include "rewards/daily_quests_popup.h"
#include "rewards/settings_popup.h"
#include "services/store_page.h"
#include "rewards/gift_codes.h"

engine::Ref<MenuCanvas> MenuCanvas::instance;

namespace {

constexpr float kPunch = 0.3933984f;
constexpr float kPunchSeconds = 0.4f;
constexpr int kPunchVibrato = 10;

std::vector<std::string> Split(const std::string& text, char by) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, by);) parts.push_back(part);
    // getline gives no empty part after a final separator, so it is added here: "coin+" yields
    // "coin" and "". An empty text yields no parts.
    if (!text.empty() && text.back() == by) parts.emplace_back();
    return parts;
}

// The first run of decimal digits, 0 when there is none (or it does not fit an int).
int FirstNumber(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && !std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        // Checked after each digit, so the next multiplication cannot overflow. 1000000000 still
        // passes and 1000000001 gives 0.
        if (value > 1'000'000'000) return 0;
    }
    return static_cast<int>(value);
}

}  // namespace

void MenuCanvas::Awake() { instance = this; }

void MenuCanvas::RemapRefs(const engine::ObjectMap& map) {
    map.Remap(dailyGiftUI);
    map.Remap(UISetting);
    map.Remap(UIQuest);
    map.Remap(UIAchievement);
    map.Remap(btnControl);
    map.Remap(txtCoin);
    map.Remap(giftCodePopup);
}

void MenuCanvas::Start() {
    // The panels register before Dot is posted, so a listener added while registering is in place
    // to hear it.
    if (UIQuest) UIQuest->Register();
    if (UIAchievement) UIAchievement->Register();
    if (dailyGiftUI) dailyGiftUI->Register();
    // Looks the canvas up when called instead of capturing this one, so it reaches whichever
    // canvas is current.
    GiftCodes::onGiftCodeDone = [](const std::string& entry) {
        if (MenuCanvas::instance) MenuCanvas::instance->OnGiftCodeDone(entry);
    };
    if (EventDispatcher::instance) EventDispatcher::instance->PostEvent(EventID::Dot);
    // Adds nothing; it is called to draw the stored balance.
    SaveCoin(0, false);
}

void MenuCanvas::OnClickDailyGift() {
    if (dailyGiftUI) dailyGiftUI->Show();
}

void MenuCanvas::OnClickDailyQuest() {
    if (UIQuest) UIQuest->Show();
}

void MenuCanvas::OnClickAchievement() {
    if (UIAchievement) UIAchievement->Show();
}

void MenuCanvas::OnClickSetting() {
    if (UISetting) UISetting->Show();
}

void MenuCanvas::OnClickRate() { OpenStoreDetailsPage(); }

void MenuCanvas::DeleteAll() { engine::PlayerPrefs::DeleteAll(); }

void MenuCanvas::OnDestroy() {
    // A canvas that has already been replaced must not remove the callback its successor relies
    // on.
    if (instance.get() == this) GiftCodes::onGiftCodeDone = nullptr;
}

void MenuCanvas::SaveCoin(int coin, bool sound) {
    if (sound && MenuSound::instance) MenuSound::instance->PlayCoin();
    // The coins are added before the label is checked, so a missing label loses no reward.
    Inventory::AddCoin(coin);
    if (!txtCoin) return;
    txtCoin->text = std::to_string(Inventory::GetCoin());
    engine::PunchScale(*txtCoin->gameObject(), {kPunch, kPunch, 1}, kPunchSeconds, kPunchVibrato, 1, true);
}

void MenuCanvas::OnGiftCodeDone(const std::string& reward) {
    // "coin+200-gem+5" splits into "coin+200" and "gem+5": the first pays 200, the second is only
    // logged. A "coin" piece without "+" is skipped.
    for (const std::string& piece : Split(reward, '-')) {
        const auto parts = Split(piece, '+');
        for (const std::string& part : parts) engine::Log::Info(part);
        if (parts.size() >= 2 && parts[0] == "coin") SaveCoin(FirstNumber(parts[1]), true);
    }
}
