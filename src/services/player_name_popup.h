#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/text_field.h"
#include "platform/ui_button.h"

// Asks the player once for the display name the game services sign in with: "OK" answers the
// typed name, the close button or the dim answers none.
class PlayerNamePopup : public engine::Behaviour<PlayerNamePopup> {
public:
    static engine::Ref<PlayerNamePopup> instance;
    using Answer = std::function<void(std::optional<std::string>)>;

    engine::Ref<engine::TextField> input;
    engine::Ref<engine::Button> btnOk;
    std::vector<engine::Ref<engine::Button>> cancelButtons;

    void Awake() override;
    void Start() override;
    void Update() override;
    void RemapRefs(const engine::ObjectMap& map) override;

    void Ask(Answer answer);
    void Reply(std::optional<std::string> name);

private:
    Answer answer_;
    // The press that opened the popup would take the keyboard away again: the field gets it a
    // frame later.
    std::optional<std::uint64_t> focusAfterFrame_;
};
