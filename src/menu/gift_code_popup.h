#pragma once

#include <optional>

#include "platform/component.h"
#include "platform/drawing_components.h"
#include "platform/object_ref.h"
#include "platform/text_field.h"
#include "platform/ui_button.h"
#include "rewards/gift_codes.h"
#include "rewards/popup_base.h"

// Draws the menu's gift-code popup over its logic (GiftCodes on the same object): the text field
// feeds the typed code, the confirm button answers only while there is text, the notice shows
// what the last confirm said.
class GiftCodePopup : public engine::Behaviour<GiftCodePopup, PopupBase> {
public:
    engine::Ref<GiftCodes> codes;
    engine::Ref<engine::TextField> input;
    engine::Ref<engine::Button> btnConfirm, btnCancel;
    engine::Ref<engine::Text> txtGift;
    std::optional<GiftCodes::Result> lastResult;  // what the last confirm answered

    void Start() override;
    void Update() override;
    void RemapRefs(const engine::ObjectMap& map) override;

    void Confirm();

protected:
    void OnShow() override { lastResult.reset(); }
};
