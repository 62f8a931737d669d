#pragma once

#include "platform/component.h"
#include "platform/drawing_components.h"
#include "platform/object_ref.h"

// The gun menu; so far only the caption colours other panels borrow.
class MenuButtonParameter : public engine::Behaviour<MenuButtonParameter> {
public:
    static engine::Ref<MenuButtonParameter> instan;

    void Start() override;
    void PateColorTextNormal(engine::Text* text) const;
    void PateColorTextCanChose(engine::Text* text) const;

    engine::Color colorText = engine::Color::White();
    engine::Color colorTextChose{1.0f, 0.85f, 0.2f, 1.0f};
};
