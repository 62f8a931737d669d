#pragma once

#include <functional>
#include <string>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/drawing_components.h"
#include "platform/object_ref.h"

// The local store's question in the window: buy this product for this price, or cancel.
class PurchaseConfirmPanel : public engine::Behaviour<PurchaseConfirmPanel> {
public:
    static engine::Ref<PurchaseConfirmPanel> instance;
    engine::Ref<engine::Text> question;

    void Awake() override;
    void RemapRefs(const engine::ObjectMap& map) override { map.Remap(question); }

    void Ask(const std::string& productId, std::function<void(bool buy)> answer);
    void Answer(bool buy);
    static bool IsOpen() { return instance && instance->gameObject()->activeSelf(); }

private:
    std::function<void(bool)> answer_;
};
