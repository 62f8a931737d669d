/*
 * Connects the popup's widgets to the gift-code logic. Input goes one way, from the listeners set
 * in Start to codes, and the state comes back by polling, as Update copies it to the widgets each
 * frame.
 */
#include "menu/gift_code_popup.h"

#include "platform/game_object.h"

void GiftCodePopup::RemapRefs(const engine::ObjectMap& map) {
    PopupBase::RemapRefs(map);
    map.Remap(codes);
    map.Remap(input);
    map.Remap(btnConfirm);
    map.Remap(btnCancel);
    map.Remap(txtGift);
}

void GiftCodePopup::Start() {
    engine::Ref<GiftCodePopup> self(this);
    if (input) input->onValueChanged.push_back([self](const std::string& text) {
        if (self && self->codes) self->codes->OnInputChanged(text);
    });
    if (btnConfirm) btnConfirm->AddListener([self] {
        if (self) self->Confirm();
    });
    if (btnCancel) btnCancel->AddListener([self] {
        if (self && self->codes) self->codes->ButtonCancel();
    });
}

void GiftCodePopup::Confirm() {
    // Tests the logic's own flag, as the button's look is only as fresh as the last Update.
    if (!codes || !codes->confirmInteractable) return;
    lastResult = codes->OnButtonConfirmClick();
    // Only a paid code clears the field; after another result the text stays for correction.
    if (*lastResult == GiftCodes::Result::paid && input) input->SetText("");
}

void GiftCodePopup::Update() {
    if (!codes) return;
    if (btnConfirm) {
        btnConfirm->interactable = codes->confirmInteractable;
        if (auto* image = btnConfirm->gameObject()->GetComponent<engine::Image>())
            image->color = codes->confirmInteractable ? engine::Color::White() : engine::Color{0.55f, 0.55f, 0.55f, 1};
    }
    if (txtGift) {
        txtGift->gameObject()->SetActive(codes->noticeShown);
        txtGift->text = codes->notice;
    }
}
