#pragma once

#include "platform/component.h"
#include "platform/drawing_components.h"
#include "platform/object_ref.h"
#include "platform/ui_button.h"

// The menu's free-coin button and its question popup: "FREE COIN" while a video may be watched,
// the hour's countdown otherwise. Yes on the popup asks for a video; a watched one pays 200 Gcoin
// through the menu's coin display and starts the hour, which is stored at once.
class FreeVideoButton : public engine::Behaviour<FreeVideoButton> {
public:
    static constexpr int kGcoin = 200;

    engine::Ref<engine::Button> btnVideo;
    engine::Ref<engine::Text> txtCountVideo;
    engine::Ref<engine::GameObject> popup;  // the question, with its yes and no
    engine::Ref<engine::Button> btnYes, btnNo;
    float timer = 0;

    void Start() override;
    void OnDisable() override;
    void RemapRefs(const engine::ObjectMap& map) override;

    void CountTimer();
    void StartCountTimer();
    void Yes();

    // "HH:MM:SS" of whole seconds.
    static std::string Countdown(int seconds);
};
