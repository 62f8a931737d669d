#pragma once

#include "platform/drawing_components.h"
#include "platform/object_ref.h"
#include "rewards/popup_base.h"

// The menu's settings popup: the sound switch, rating the game, the maker's other games and
// restoring the purchases of the store account, whose outcome it shows.
class SettingsPopup : public engine::Behaviour<SettingsPopup, PopupBase> {
public:
    static constexpr const char* kRestoring = "Restoring purchases...";

    engine::Ref<engine::Text> txtSound;
    engine::Ref<engine::Text> txtRestore;

    void RemapRefs(const engine::ObjectMap& map) override;

    void OnClickClose() { Hide(); }
    void OnClickRateGame();
    void OnClickMoreGame();
    void OnClickRestore();
    // Turns the sound effects (and the music with them) on or off and says which on `text`.
    void OnClickSound(engine::Text& text);

protected:
    void OnShow() override;
};
