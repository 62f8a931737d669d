/*
 * Handles a typed gift code from input to payment. Start launches a coroutine that waits for the
 * remote values and copies their list; until then every code is answered as unknown. Confirming
 * trims the input, checks the used mark in the settings store, looks the code up, and hands the
 * matching entry to onGiftCodeDone.
 */
#include "rewards/gift_codes.h"

#include "platform/game_object.h"
#include "platform/player_prefs.h"
#include "platform/system_shell.h"
#include "rewards/gift_code_list.h"
#include "rewards/popup_base.h"
#include "rewards/remote_config.h"
#include "services/ads.h"

std::function<void(const std::string&)> GiftCodes::onGiftCodeDone;

namespace {

// Text made of blanks alone comes back empty, which the lookup does not match.
std::string Trimmed(const std::string& text) {
    const char* const space = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(space);
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

}  // namespace

void GiftCodes::Start() {
    giftCodeList.clear();
    StartCoroutine(WaitForList());
}

engine::Routine GiftCodes::WaitForList() {
    co_await engine::WaitUntil{[] { return RemoteConfig::instance && RemoteConfig::instance->isFetched; }};
    // The reference is taken after the wait, when the condition has just shown that the instance
    // exists.
    const std::string& list = RemoteConfig::instance->giftCodeList;
    if (!list.empty()) giftCodeList = GiftCodeList::WithoutCarriageReturns(list);
}

void GiftCodes::OnEnable() {
    if (Ads::instance) Ads::instance->ShowBanner();
    noticeShown = false;
    confirmInteractable = false;
}

void GiftCodes::OnDisable() {
    if (Ads::instance) Ads::instance->HideBanner();
}

GiftCodes::Result GiftCodes::OnButtonConfirmClick() {
    const std::string code = Trimmed(inputText);
    const std::string usedKey = kUsedKeyPrefix + code;
    // An empty code skips this test, because its key would be the bare prefix; it falls through to
    // the unknown answer.
    if (!code.empty() && engine::PlayerPrefs::GetInt(usedKey) == 1) {
        ShowNotify("Invalid gift code!");
        return Result::used;
    }
    const auto entry = giftCodeList.empty() ? std::nullopt : GiftCodeList::Find(giftCodeList, code);
    if (!entry) {
        ShowNotify("Invalid gift code!");
        return Result::unknown;
    }
    // The mark is written before the callback pays, so confirming again from there on is refused.
    // It is keyed by the trimmed code, so added blanks do not make a new one.
    engine::PlayerPrefs::SetInt(usedKey, 1);
    ButtonCancel();
    if (onGiftCodeDone) onGiftCodeDone(*entry);
    notice = "Done";
    inputText.clear();
    return Result::paid;
}

void GiftCodes::ButtonCancel() {
    // With a PopupBase on the object, closing goes through its Hide; otherwise the object is
    // switched off directly.
    if (auto* popup = gameObject()->GetComponent<PopupBase>()) {
        popup->Hide();
    } else {
        gameObject()->SetActive(false);
    }
}

void GiftCodes::GetGiftCode() {
    if (RemoteConfig::instance && !RemoteConfig::instance->giftCodeLink.empty()) engine::OpenUrl(RemoteConfig::instance->giftCodeLink);
}

void GiftCodes::OnInputChanged(const std::string& text) {
    inputText = text;
    // The raw text decides here, so blanks alone enable the button, and confirming them gives the
    // unknown answer.
    confirmInteractable = !text.empty();
}

void GiftCodes::ShowNotify(const std::string& text) {
    notice = text;
    noticeShown = true;
}
