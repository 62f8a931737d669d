#pragma once

#include "platform/component.h"
#include "platform/drawing_components.h"
#include "platform/object_ref.h"

class TimedGift;

// Shows the menu's timed gift as its logic stands, once a second: the countdown under the button
// and the gift's tint (white while a tap takes it or shortens its wait with a video).
class TimedGiftView : public engine::Behaviour<TimedGiftView> {
public:
    static constexpr float kRefreshSeconds = 1;

    engine::Ref<TimedGift> gift;
    engine::Ref<engine::Text> txtTime;
    engine::Ref<engine::Image> picture;

    void Start() override;
    void RemapRefs(const engine::ObjectMap& map) override;
    void Refresh();
};
