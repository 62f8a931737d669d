/*
 * Shows and hides a menu popup with a scale animation and keeps a count, shared by the popups, of
 * those that are up. Show and Hide call the derived class's hooks, and SetShown changes the flag
 * and the count together so that they agree.
 */
#include "rewards/popup_base.h"

#include "platform/drawing_components.h"
#include "platform/game_object.h"
#include "platform/tween.h"

void PopupBase::RemapRefs(const engine::ObjectMap& map) { map.Remap(content); }

void PopupBase::Show() {
    gameObject()->SetActive(true);
    SetShown(true);
    if (content) {
        content->SetLocalScale({0, 0, 1});
        engine::TweenScale(*content, {1, 1, 1}, kOpenSeconds, engine::Ease::OutBack, true);
    }
    OnShow();
}

void PopupBase::Hide() {
    OnHide();
    if (!content) {
        SetShown(false);
        gameObject()->SetActive(false);
        return;
    }
    content->SetLocalScale({1, 1, 1});
    // The popup still counts as shown while it shrinks; it gives up its place in the count when
    // the animation ends.
    engine::TweenScale(*content, {0, 0, 1}, kCloseSeconds, engine::Ease::OutBack, true, [this] {
        SetShown(false);
        gameObject()->SetActive(false);
    });
}

void PopupBase::OnDestroy() { SetShown(false); }

void PopupBase::SetShown(bool shown) {
    // A repeated state must not count twice: OnDestroy and the destructor may both pass false
    // after Hide has.
    if (shown == shown_) return;
    shown_ = shown;
    shownCount_ += shown ? 1 : -1;
}

void SetButtonInteractable(engine::Button& button, bool interactable) {
    button.interactable = interactable;
    if (auto* image = button.gameObject()->GetComponent<engine::Image>())
        image->color = interactable ? engine::Color::White() : engine::Color{0.45f, 0.45f, 0.45f, 1};
}
