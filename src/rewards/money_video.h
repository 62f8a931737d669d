#pragma once

#include "platform/component.h"
#include "platform/object_ref.h"

namespace engine {
class GameObject;
}

// The match's cash-for-video question popup: a watched video pays the match's free cash once.
class MoneyVideo : public engine::Behaviour<MoneyVideo> {
public:
    static engine::Ref<MoneyVideo> instance;

    engine::Ref<engine::GameObject> questionPopup;
    bool popupOpened = false;

    void Start() override;
    void RemapRefs(const engine::ObjectMap& map) override;

    // The money button: opens the popup, unless the match's settings or the shop are open.
    void OnVideoToAddMoney();
    void No();
    // Asks for a video with the popup still open; it closes only when the video paid.
    void Yes();
    bool PopupShown() const;

private:
    void ShowPopup(bool shown);
};
