#pragma once

#include "platform/component.h"
#include "platform/object_ref.h"

// The match's heart-for-video button.
class VideoToGetHeart : public engine::Behaviour<VideoToGetHeart> {
public:
    static engine::Ref<VideoToGetHeart> instan;
    // How often the match offers the button again after a wave call.
    static int numberWatchVieoToAddHeart;

    void Awake() override;
    void OnOffButtonPlus(bool isOn) { buttonPlusOn = isOn; }
    bool buttonPlusOn = false;
};
