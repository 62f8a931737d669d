/*
 * Drives a text field through a headless runner with taps, typed text and erasures, and checks its
 * text, its label and which field has the keyboard. The fixture builds the canvas, field and label
 * and records each reported change. Input passes through the runner and takes effect as frames
 * run, so the helpers run frames before a test looks at the result. A test must give the field the
 * keyboard before typing can reach it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/headless/headless_runner.h"
#include "platform/ray_collider.h"
#include "platform/text_field.h"

namespace {

// A canvas with one text field in its middle (screen pixel 427, 240) and its label.
class TextFieldTyping : public ::testing::Test {
protected:
    TextFieldTyping() {
        engine::Engine& e = run.engine();
        engine::GameObject* canvas = engine::CreateOverlayCanvas(e, "Canvas");
        engine::GameObject* o = e.CreateObject("Field", canvas);
        o->AddComponent<engine::RayCollider>()->size = {3, 0.5f, 0};
        field = o->AddComponent<engine::TextField>();
        field->placeholder = "Type here";
        field->label = e.CreateObject("Label", o)->AddComponent<engine::Text>();
        // Stores the full text after each change, so the list shows both how often the field
        // reported and what it held then.
        field->onValueChanged.push_back([this](const std::string& text) { changes.push_back(text); });
        run.RunFrame();
    }
    void Focus() {
        // Uses a real tap instead of setting focus directly, so a field may refuse it. Success is
        // not checked here, which lets the non-interactable test share the helper.
        run.Tap({427, 240, 0});
        run.RunFrames(2);
    }
    void Type(const std::string& text) {
        run.TypeText(text);
        run.RunFrame();
    }
    void Erase(int count) {
        run.EraseCharacters(count);
        run.RunFrame();
    }

    engine::HeadlessRunner run;
    engine::TextField* field;
    std::vector<std::string> changes;
};

TEST_F(TextFieldTyping, TypingReachesTheFieldOnlyWhileItHasTheKeyboard) {
    Type("lost");
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(field->label->text, "Type here") << "the placeholder while empty and without the keyboard";
    Focus();
    EXPECT_TRUE(field->focused());
    EXPECT_EQ(field->label->text, "|");
    Type("ROAD");
    Type("GUARD");
    EXPECT_EQ(field->text(), "ROADGUARD");
    EXPECT_EQ(field->label->text, "ROADGUARD|");
    // One report per typed chunk, not per character, and none for "lost", which came before the
    // field had the keyboard.
    EXPECT_EQ(changes, (std::vector<std::string>{"ROAD", "ROADGUARD"}));
    run.Tap({20, 20, 0});
    run.RunFrames(2);
    EXPECT_FALSE(field->focused()) << "a press elsewhere takes the keyboard away";
    EXPECT_EQ(field->label->text, "ROADGUARD");
    Type("X");
    EXPECT_EQ(field->text(), "ROADGUARD");
}

TEST_F(TextFieldTyping, ErasingTakesWholeCharactersAndControlCharactersAreNotTyped) {
    struct Case {
        const char* name;
        std::string typed;
        int erased;
        std::size_t limit;
        std::string expected;
    };
    // Characters are UTF-8 sequences, so one erase after "a\xC3\xA9" removes two bytes. A limit of
    // 0 means no limit, while a limit of 2 keeps two accented letters, four bytes in all.
    const Case cases[] = {
        {"plain", "abc", 1, 0, "ab"},
        {"two-byte character", "a\xC3\xA9", 1, 0, "a"},
        {"four-byte character", "a\xF0\x9F\x8E\x81", 1, 0, "a"},
        {"more erased than typed", "ab", 5, 0, ""},
        {"control characters", "a\r\nb\tc\x7F", 0, 0, "abc"},
        {"limit in characters", "\xC3\xA9\xC3\xA9\xC3\xA9x", 0, 2, "\xC3\xA9\xC3\xA9"},
        {"a stray byte is kept and erased as one", "a\xFF", 0, 0, "a\xFF"},
        {"a stray byte erased", "a\xFF", 1, 0, "a"},
    };
    Focus();
    for (const Case& c : cases) {
        // The keyboard stays with the field across cases, so only the text and limit are reset;
        // the limit must be in place before typing.
        field->SetText("");
        field->characterLimit = c.limit;
        Type(c.typed);
        if (c.erased) Erase(c.erased);
        EXPECT_EQ(field->text(), c.expected) << c.name;
    }
}

TEST_F(TextFieldTyping, AFieldThatIsNotInteractableNeverTakesTheKeyboard) {
    field->interactable = false;
    Focus();
    EXPECT_FALSE(field->focused());
    EXPECT_EQ(engine::TextField::Focused(), nullptr);
}

TEST_F(TextFieldTyping, HidingTheFieldTakesTheKeyboardAway) {
    Focus();
    // No frame runs before the check, so the keyboard must be given up within SetActive itself.
    field->gameObject()->SetActive(false);
    EXPECT_EQ(engine::TextField::Focused(), nullptr);
}

}  // namespace
