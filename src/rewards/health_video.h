#pragma once

#include "platform/component.h"
#include "platform/object_ref.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

// The match's health-for-video button and its question popup: a watched video adds health.
class HealthVideo : public engine::Behaviour<HealthVideo> {
public:
    static engine::Ref<HealthVideo> instance;
    // How often the match offers the button again after a wave call.
    static int numberWatchVideoToAddHealth;
    static constexpr int kOfferedBelowHealth = 20;

    engine::Ref<engine::Button> button;
    int healthToAdd = 1;
    engine::Ref<engine::GameObject> questionPopup;
    engine::Ref<engine::GameObject> plusMark;
    bool popupOpened = false;  // the popup was opened and no video has paid since
    bool buttonPlusOn = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void RemapRefs(const engine::ObjectMap& map) override;

    void OnOffButtonPlus(bool isOn);
    // The button: opens the question popup, unless another panel of the match is open.
    void OnVideoToAddHealth();
    void No();
    void Yes();

private:
    void ShowPopup(bool shown);
};
