#pragma once

#include "platform/component.h"
#include "platform/object_ref.h"

enum class VideoTourEvent : int {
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
    screenVideo = 10,
};

// The video-button tour; records the events it is told until its steps exist.
class VideoTour : public engine::Behaviour<VideoTour> {
public:
    static engine::Ref<VideoTour> instance;

    void Awake() override;
    void SetStateVideo(VideoTourEvent type) { lastEvent = type; }
    VideoTourEvent lastEvent = VideoTourEvent::screenVideo;
};
