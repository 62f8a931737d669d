/*
 * Shows a text field and hands the outcome to one stored callback. Ask stores the callback and
 * opens the popup; each button goes through Reply, which hides it and uses the callback up. Update
 * passes the keyboard to the field on a later frame.
 */
#include "services/player_name_popup.h"

#include <utility>

#include "platform/engine.h"
#include "platform/game_object.h"

engine::Ref<PlayerNamePopup> PlayerNamePopup::instance;

void PlayerNamePopup::Awake() { instance = this; }

void PlayerNamePopup::RemapRefs(const engine::ObjectMap& map) {
    map.Remap(input);
    map.Remap(btnOk);
    for (auto& r : cancelButtons) map.Remap(r);
}

void PlayerNamePopup::Start() {
    engine::Ref<PlayerNamePopup> self(this);
    if (btnOk) btnOk->AddListener([self] {
        if (self && self->input) self->Reply(self->input->text());
    });
    for (auto& button : cancelButtons)
        if (button) button->AddListener([self] {
            if (self) self->Reply(std::nullopt);
        });
}

void PlayerNamePopup::Ask(Answer answer) {
    // A question still open is answered "none" first: every asker hears back once.
    if (answer_) Reply(std::nullopt);
    answer_ = std::move(answer);
    gameObject()->SetActive(true);
    if (input) input->SetText("");
    focusAfterFrame_ = engine::Time::frameCount();
}

void PlayerNamePopup::Update() {
    // Opened in frame 100, the field gets the focus in the first Update that sees frame 101 or
    // later.
    if (!focusAfterFrame_ || engine::Time::frameCount() <= *focusAfterFrame_) return;
    focusAfterFrame_.reset();
    if (input) input->Focus();
}

void PlayerNamePopup::Reply(std::optional<std::string> name) {
    gameObject()->SetActive(false);
    // Emptied before it is called, so a Reply made from inside the callback finds nothing left to
    // answer.
    if (auto answer = std::exchange(answer_, nullptr)) answer(std::move(name));
}
