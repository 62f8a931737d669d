#pragma once

#include "platform/drawing_components.h"
#include "platform/object_ref.h"
#include "rewards/popup_base.h"

// The menu's settings popup: the sound switch and a way to rate the game.
class SettingsPopup : public engine::Behaviour<SettingsPopup, PopupBase> {
public:
    engine::Ref<engine::Text> txtSound;

    void RemapRefs(const engine::ObjectMap& map) override;

    void OnClickClose() { Hide(); }
    void OnClickRateGame();
    // Turns the sound effects (and the music with them) on or off and says which on `text`.
    void OnClickSound(engine::Text& text);

protected:
    void OnShow() override;
};
