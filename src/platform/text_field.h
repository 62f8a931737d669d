#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/drawing_components.h"
#include "platform/object_ref.h"

namespace engine {

// A one-line text field: a press on its object's ray collider gives it the keyboard, a press
// anywhere else takes it away. While it has the keyboard, the frame's typed text is added and
// erased characters are taken off the end; its label shows the text with a caret, or the
// placeholder while it is empty and has no keyboard. Control characters are not typed.
class TextField : public Behaviour<TextField> {
public:
    Ref<Text> label;
    std::string placeholder;
    std::size_t characterLimit = 0;  // characters (code points); 0: no limit
    bool interactable = true;
    std::vector<std::function<void(const std::string&)>> onValueChanged;

    // The field that has the keyboard, if one does.
    static TextField* Focused();

    const std::string& text() const { return text_; }
    // Sets the text as a program does: the change is reported, the limit applies.
    void SetText(const std::string& text);
    bool focused() const { return Focused() == this; }
    void Focus();
    void Blur();

    void Start() override;
    void OnMouseDown() override;
    void Update() override;
    void OnDisable() override;
    void RemapRefs(const ObjectMap& map) override;

private:
    void Type(const std::string& typed, int erased);
    void Changed();
    void ShowText();

    std::string text_;
    std::uint64_t pressedFrame_ = ~std::uint64_t{0};
};

// The number of UTF-8 characters in the text, counting a stray byte as one.
std::size_t Utf8Length(const std::string& text);
// The text without its last UTF-8 character (a stray byte counts as one).
void EraseLastUtf8Character(std::string& text);

}  // namespace engine
