#pragma once

#include <string>

#include "platform/clip_animator.h"
#include "platform/component.h"
#include "platform/object_ref.h"

// The hooks the map-select panel's open and close clips call: the panel is open, the mission line
// shows or hides, the canvas buttons show, and the scene changes once the panel has closed.
class MapSelectPanelHooks : public engine::Behaviour<MapSelectPanelHooks>, public engine::AnimationEventReceiver {
public:
    static engine::Ref<MapSelectPanelHooks> instance;
    bool isSelectMap = false;

    void Start() override;
    bool ReceiveAnimationEvent(const std::string& operation) override;

    void FinishAnimationSelectMap();
    void ShowButtonControl();
    void OffPopup();
    void OnPopUp();
    void WhenCloseLoadScenePlay();
};
