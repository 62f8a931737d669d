/*
 * Keeps the first menu to start as the shared instance and paints captions in its two colours,
 * skipping null texts.
 */
#include "guns/menu_button_parameter.h"

engine::Ref<MenuButtonParameter> MenuButtonParameter::instan;

void MenuButtonParameter::Start() {
    if (!instan) instan = this;
}

void MenuButtonParameter::PateColorTextNormal(engine::Text* text) const {
    if (text) text->color = colorText;
}

void MenuButtonParameter::PateColorTextCanChose(engine::Text* text) const {
    if (text) text->color = colorTextChose;
}
