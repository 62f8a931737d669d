#pragma once

#include <optional>

#include "platform/component.h"
#include "platform/object_ref.h"

namespace engine {
class GameObject;
}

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

// What the tour asks the outside services before it moves; an empty answer is a service that
// could not be asked.
struct VideoTourAnswers {
    std::optional<bool> videoReady;
    bool moneyVideoUsed = false;
    std::optional<bool> loggedIn;
};

// Follows the pause panel and the shop of a match to decide when the shop's Gcoin-for-video hint
// (btnChildGetGcoin) shows, in one state plays that video itself, and pays the match's two video
// rewards: 300 cash for the money video and 200 Gcoin for the shop's video.
class VideoTour : public engine::Behaviour<VideoTour> {
public:
    static engine::Ref<VideoTour> instance;
    static constexpr int kStartState = 7;
    static constexpr int kInvalidState = -1;
    static constexpr int kCountStep = 20;

    engine::Ref<engine::GameObject> btnChildGetGcoin;
    int state = kStartState;

    void Awake() override;
    void RemapRefs(const engine::ObjectMap& map) override;

    void SetStateVideo(VideoTourEvent type);
    void AddMoney();
    void AddGcoin();
    void SetOffTutoGetGcoin();

    // The state that `type` leads to from `state`.
    static int NextState(int state, VideoTourEvent type, const VideoTourAnswers& answers);

private:
    void Enter(int newState);
    void WatchForGcoin();
    void ShowHint(bool shown);
};
