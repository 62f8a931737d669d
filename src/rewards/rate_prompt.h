#pragma once

#include "platform/object_ref.h"
#include "platform/ui_button.h"
#include "rewards/popup_base.h"

// A second rate prompt with its own keys, shown on every fourth call of Show until the player
// rates; ready for any occasion that wants it.
class RatePrompt : public engine::Behaviour<RatePrompt, PopupBase> {
public:
    static constexpr const char* RATE_US = "RateUsData";
    static constexpr const char* RATE_US_COUNT = "RateUsCount";
    static constexpr int kCallsBeforePrompt = 3;

    engine::Ref<engine::Button> btnRate;
    engine::Ref<engine::Button> btnClose;

    void Start() override;
    void RemapRefs(const engine::ObjectMap& map) override;

    void Show();
    void OnClickRate();
    void OnClickClose() { Hide(); }
};
