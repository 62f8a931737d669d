#pragma once

#include <functional>
#include <string>

#include "platform/component.h"

// The gift-code popup's logic: the typed code, the confirm button's state and the notice. A code
// found in the remote list and not yet used on this device pays once.
class GiftCodes : public engine::Behaviour<GiftCodes> {
public:
    enum class Result { paid, used, unknown };

    // Installed by the menu, which pays the entry's rewards.
    static std::function<void(const std::string& entry)> onGiftCodeDone;
    static constexpr const char* kUsedKeyPrefix = "GetGiftCode";

    std::string giftCodeList;  // the list in use; empty until the remote values have arrived
    std::string inputText;
    std::string notice;
    bool noticeShown = false;
    bool confirmInteractable = false;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    Result OnButtonConfirmClick();
    void ButtonCancel();
    // Opens the page where codes are published in the system's browser.
    void GetGiftCode();
    void OnInputChanged(const std::string& text);
    void ShowNotify(const std::string& text);

private:
    engine::Routine WaitForList();
};
