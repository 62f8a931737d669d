/*
 * Builds the match's video offers out of engine objects and ties their taps to the HealthVideo and
 * MoneyVideo components. Small helpers place an object, write a caption or make something
 * tappable, and one template builds the question popup for both components. The finished objects
 * are then stored in the components, in MatchInput and in GameController. The panel in gc.youLose
 * must exist beforehand, because the third offer is placed on it.
 */
#include "scenes/video_offers.h"

#include <functional>
#include <string>

#include "gameplay_ui/match_input.h"
#include "match/game_controller.h"
#include "platform/drawing_components.h"
#include "platform/game_object.h"
#include "platform/ray_collider.h"
#include "platform/ui_button.h"
#include "rewards/health_video.h"
#include "rewards/money_video.h"
#include "scenes/match_hud.h"

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float kX = MatchLayout::kButtonsX;
// In front of the HUD, the buy bar and the end-game panel.
constexpr float kPopupZ = -4;

// The position is set after the object has its parent and is given in scene coordinates: children
// below receive full positions such as kX, not offsets from the parent.
GameObject* At(engine::Engine& e, const std::string& name, const Vector3& position, GameObject* parent = nullptr) {
    GameObject* o = e.CreateObject(name, parent);
    o->SetPosition(position);
    return o;
}

engine::Text* Caption(engine::Engine& e, const std::string& name, const Vector3& position, GameObject* parent,
                      const std::string& text, float fitWidth) {
    auto* t = At(e, name, position, parent)->AddComponent<engine::Text>();
    t->text = text;
    t->fitWidth = fitWidth;
    return t;
}

// The collider gets its own size, so the area that takes a tap does not follow the sprite; a
// picture of another size needs a new value here too.
engine::Button* Tappable(GameObject* o, const std::string& sprite, const Vector3& size, std::function<void()> onClick) {
    o->AddComponent<engine::SpriteRenderer>()->sprite = engine::SpriteNamed(sprite);
    o->AddComponent<engine::RayCollider>()->size = size;
    auto* button = o->AddComponent<engine::Button>();
    button->AddListener(std::move(onClick));
    return button;
}

// The listener holds an engine::Ref instead of the raw pointer, because a button can outlive the
// component it calls. The reference is tested at every tap, and a tap after the component is gone
// does nothing.
template <class T>
std::function<void()> Call(T* component, void (T::*method)()) {
    engine::Ref<T> self(component);
    return [self, method] {
        if (self) (self.get()->*method)();
    };
}

// A shade over the whole screen that takes the taps meant for the match, the question, and its
// two answers.
template <class T>
GameObject* QuestionPopup(engine::Engine& e, const std::string& name, const std::string& question, T* offer) {
    GameObject* root = At(e, name, {kX, 0, kPopupZ});
    // Lower z is nearer the viewer: the shade lies at -3.95, the panel at -4, the question and
    // buttons at -4.1 and the button labels at -4.2. Keep this order, or the shade comes in front
    // of the answers.
    GameObject* shade = At(e, "Shade", {kX, 0, kPopupZ + 0.05f}, root);
    shade->AddComponent<engine::SpriteRenderer>()->sprite = engine::SpriteNamed("menu/popup_shade");
    shade->AddComponent<engine::RayCollider>()->size = {2 * MatchLayout::kViewHalfWidth, 2 * MatchLayout::kViewHalfHeight, 0};
    GameObject* body = At(e, "Body", {kX, 0, kPopupZ}, root);
    body->AddComponent<engine::SpriteRenderer>()->sprite = engine::SpriteNamed("menu/popup_panel_small");
    Caption(e, "Question", {kX, 0.55f, kPopupZ - 0.1f}, body, question, 3.6f);
    GameObject* yes = At(e, "Yes", {kX, -0.25f, kPopupZ - 0.1f}, body);
    Tappable(yes, "menu/btn_plain", {2.4f, 0.64f, 0}, Call(offer, &T::Yes));
    Caption(e, "Label", {kX, -0.23f, kPopupZ - 0.2f}, yes, "WATCH VIDEO", 2.0f);
    GameObject* no = At(e, "No", {kX, -1.05f, kPopupZ - 0.1f}, body);
    Tappable(no, "menu/btn_plain", {2.4f, 0.64f, 0}, Call(offer, &T::No));
    Caption(e, "Label", {kX, -1.03f, kPopupZ - 0.2f}, no, "NO, THANKS", 2.0f);
    // Switching off the root hides the shade with everything else, so its screen-wide collider
    // takes no taps until the popup is opened.
    root->SetActive(false);
    return root;
}

void BuildHealthOffer(engine::Engine& e) {
    GameObject* holder = At(e, "VideoToGetHeart", {kX - 0.5f, 1.55f, 0});
    auto* offer = holder->AddComponent<HealthVideo>();
    GameObject* button = At(e, "ButtonVideoHealth", holder->position(), holder);
    offer->button = Tappable(button, "hud/video_health", {0.5f, 0.5f, 0}, Call(offer, &HealthVideo::OnVideoToAddHealth));
    GameObject* plus = At(e, "Plus", holder->position() + Vector3{0.2f, 0.2f, -0.05f}, button);
    plus->AddComponent<engine::SpriteRenderer>()->sprite = engine::SpriteNamed("hud/plus_mark");
    plus->SetActive(false);
    offer->plusMark = plus;
    offer->questionPopup = QuestionPopup(e, "PopupVideoHealth", "Watch a video for +1 health?", offer);
}

void BuildMoneyOffer(engine::Engine& e, MatchInput& buttons) {
    GameObject* holder = e.CreateObject("VideoToGetMoney");
    // The component sits on a holder of its own and the button is not its child, so hiding the
    // button leaves MoneyVideo active.
    auto* offer = holder->AddComponent<MoneyVideo>();
    offer->questionPopup = QuestionPopup(e, "PopupVideoMoney", "Watch a video for +300 $?", offer);
    GameObject* button = At(e, "ButtonGetMoneyInGame", {kX - 1.75f, 1.55f, 0});
    Tappable(button, "hud/video_cash", {0.5f, 0.5f, 0}, Call(offer, &MoneyVideo::OnVideoToAddMoney));
    button->SetActive(false);
    buttons.btnGetMoneyInGame = button;
}

// On the pause panel, under its title where a win shows its reward; shown only while the panel
// pauses the match.
void BuildPanelOffer(engine::Engine& e, GameController& gc, MatchInput& buttons) {
    GameObject* panel = gc.youLose.get();
    // Without the panel there is nowhere to put this offer, and gc.textGetHealth and
    // gc.getMoneyButton stay as they were.
    if (!panel) return;
    // The name comes from MatchInput's own panelButtons, and unlike the other two offers this
    // object gets a collider but no Button listener here.
    GameObject* button = At(e, buttons.panelButtons.getMoney, {kX, -0.42f, -1.05f}, panel);
    button->AddComponent<engine::SpriteRenderer>()->sprite = engine::SpriteNamed("panel/button_wide");
    button->AddComponent<engine::RayCollider>()->size = {1.8f, 0.5f, 0};
    engine::Text* caption = Caption(e, "Caption", {kX, -0.4f, -1.15f}, button, "+300 $ VIDEO", 1.6f);
    gc.textGetHealth = caption;
    gc.getMoneyButton = button;
    button->SetActive(false);
}

}  // namespace

void BuildVideoOffers(engine::Engine& e, GameController& gc, MatchInput& buttons) {
    BuildHealthOffer(e);
    BuildMoneyOffer(e, buttons);
    BuildPanelOffer(e, gc, buttons);
}
