#pragma once

#include "platform/component.h"
#include "platform/object_ref.h"

enum class typeClickVideo : int {
    clickOnSetting = 0,
    clickOffSetting = 1,
    clickOnShop = 2,
    clickOffShop = 3,
    clickShopGcoin = 4,
    clickShopItem = 5,
    clickGetGcoin = 6,
    clickGetMoney = 7,
    clickShopNow = 8,
    clickButtonFace = 9,
    sceenVideo = 10,
};

// The video-button tour; records the events it is told until its steps exist.
class TutoClickVideo : public engine::Behaviour<TutoClickVideo> {
public:
    static engine::Ref<TutoClickVideo> instan;

    void Awake() override;
    void SetStateVideo(typeClickVideo type) { lastEvent = type; }
    typeClickVideo lastEvent = typeClickVideo::sceenVideo;
};
