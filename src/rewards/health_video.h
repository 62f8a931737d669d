#pragma once

#include "platform/component.h"
#include "platform/object_ref.h"

// The match's health-for-video button.
class HealthVideo : public engine::Behaviour<HealthVideo> {
public:
    static engine::Ref<HealthVideo> instance;
    // How often the match offers the button again after a wave call.
    static int numberWatchVideoToAddHealth;

    void Awake() override;
    void OnOffButtonPlus(bool isOn) { buttonPlusOn = isOn; }
    bool buttonPlusOn = false;
};
