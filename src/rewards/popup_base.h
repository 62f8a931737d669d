#pragma once

#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/ui_button.h"

// The base of the menu popups. Shown, the popup's content grows from nothing with a small
// overshoot; hidden, it shrinks away and the popup goes inactive at the end. Both run in real time,
// so a popup opens the same while the game is frozen.
class PopupBase : public engine::Behaviour<PopupBase> {
public:
    static constexpr float kOpenSeconds = 0.3f;
    static constexpr float kCloseSeconds = 0.2f;

    engine::Ref<engine::GameObject> content;

    // An engine torn down with a popup still up destroys it without OnDestroy.
    ~PopupBase() override { SetShown(false); }

    void RemapRefs(const engine::ObjectMap& map) override;

    void Show();
    void Hide();
    bool isShown() const { return shown_; }
    // Whether any popup is shown (or still closing): the map board then takes no taps.
    static bool AnyShown() { return shownCount_ > 0; }

protected:
    void OnDestroy() override;
    // What a popup does besides the animation when it is shown or hidden.
    virtual void OnShow() {}
    virtual void OnHide() {}

private:
    void SetShown(bool shown);

    bool shown_ = false;
    static inline int shownCount_ = 0;
};

// A popup's button that can be pressed or not, and looks it: greyed while it cannot.
void SetButtonInteractable(engine::Button& button, bool interactable);
