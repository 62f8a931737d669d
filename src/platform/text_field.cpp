#include "platform/text_field.h"

#include "platform/engine.h"
#include "platform/utf8.h"

namespace engine {

namespace {

constexpr const char* kCaret = "|";

Ref<TextField>& FocusedField() {
    static Ref<TextField> field;
    return field;
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

bool IsControl(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

}  // namespace

std::size_t Utf8Length(const std::string& text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!IsContinuation(static_cast<unsigned char>(text[i])) || i == 0) ++count;
    return count;
}

void EraseLastUtf8Character(std::string& text) {
    while (text.size() > 1 && IsContinuation(static_cast<unsigned char>(text.back()))) text.pop_back();
    if (!text.empty()) text.pop_back();
}

TextField* TextField::Focused() { return FocusedField().get(); }

void TextField::RemapRefs(const ObjectMap& map) { map.Remap(label); }

void TextField::Focus() {
    if (!interactable) return;
    TextField* before = Focused();
    FocusedField() = this;
    if (before && before != this) before->ShowText();
    ShowText();
}

void TextField::Blur() {
    if (!focused()) return;
    FocusedField() = nullptr;
    ShowText();
}

void TextField::Start() { ShowText(); }

void TextField::OnMouseDown() {
    pressedFrame_ = Engine::Get().frameCount();
    Focus();
}

void TextField::OnDisable() { Blur(); }

void TextField::Update() {
    const InputState& input = Engine::Get().input();
    if (input.pointerDown && pressedFrame_ != Engine::Get().frameCount()) Blur();
    if (focused()) Type(input.typedText, input.erasedCharacters);
}

void TextField::Type(const std::string& typed, int erased) {
    if (typed.empty() && erased <= 0) return;
    for (const char c : typed) {
        if (IsControl(static_cast<unsigned char>(c))) continue;
        const bool starts = !IsContinuation(static_cast<unsigned char>(c));
        if (starts && characterLimit > 0 && Utf8Length(text_) >= characterLimit) break;
        text_ += c;
    }
    for (int i = 0; i < erased && !text_.empty(); ++i) EraseLastUtf8Character(text_);
    Changed();
}

void TextField::SetText(const std::string& text) {
    text_.clear();
    for (const char c : text) {
        if (characterLimit > 0 && !IsContinuation(static_cast<unsigned char>(c)) && Utf8Length(text_) >= characterLimit) break;
        text_ += c;
    }
    Changed();
}

void TextField::Changed() {
    ShowText();
    const auto callbacks = onValueChanged;
    for (const auto& callback : callbacks) callback(text_);
}

void TextField::ShowText() {
    if (!label) return;
    if (text_.empty() && !focused()) {
        label->text = placeholder;
        return;
    }
    label->text = PrintableUtf8(text_) + (focused() ? kCaret : "");
}

}  // namespace engine
