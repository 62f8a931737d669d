/*
 * Builds the menu's reward popups with their buttons, the timed gift and the rate-us prompt as
 * trees of objects. Small helpers make single objects and components; the builders combine them
 * and store pointers to the parts in the popup's component, leaving captions that change empty.
 * The popups are made before the menu buttons, because a button's dot is stored in the popup it
 * belongs to. Everything that pops up is left inactive. Positions are local to the parent, and a
 * smaller z lies further in front.
 */
#include "scenes/reward_popups.h"

#include <algorithm>
#include <functional>
#include <string>

#include "menu/menu_canvas.h"
#include "menu/timed_gift_view.h"
#include "platform/canvas.h"
#include "platform/clip_animator.h"
#include "platform/drawing_components.h"
#include "platform/game_object.h"
#include "platform/ray_collider.h"
#include "platform/ui_button.h"
#include "rewards/achievements_panel.h"
#include "rewards/daily_gift.h"
#include "rewards/daily_gift_card.h"
#include "rewards/daily_quests_popup.h"
#include "rewards/quest_card.h"
#include "rewards/rate_us.h"
#include "rewards/settings_popup.h"
#include "rewards/timed_gift.h"
#include "scenes/game_content.h"

using engine::GameObject;
using engine::SpriteNamed;
using engine::Vector3;

namespace {

// DayCard subtracts 2, the middle column of five, to centre a row, so changing this number means
// changing that offset too.
constexpr int kDayColumns = 5;

GameObject* At(engine::Engine& e, const std::string& name, const Vector3& local, GameObject* parent) {
    GameObject* o = e.CreateObject(name, parent);
    o->SetLocalPosition(local);
    return o;
}

engine::Image* Picture(GameObject* o, const std::string& sprite) {
    auto* image = o->AddComponent<engine::Image>();
    image->sprite = SpriteNamed(sprite);
    return image;
}

// The text gets an object of its own under the parent, so it can be placed apart from the parent's
// picture and found as a child.
engine::Text* Caption(engine::Engine& e, const std::string& name, const Vector3& local, GameObject* parent,
                      const std::string& text, float fitWidth) {
    auto* t = At(e, name, local, parent)->AddComponent<engine::Text>();
    t->text = text;
    t->fitWidth = fitWidth;
    return t;
}

// Gives the object a flat tap area and a button. Without a handler the button gets no listener,
// which leaves the wiring to whoever receives the returned pointer, as with the claim and close
// buttons stored in the popups.
engine::Button* Clickable(GameObject* o, float width, float height, std::function<void()> onClick = {}) {
    o->AddComponent<engine::RayCollider>()->size = {width, height, 0};
    auto* button = o->AddComponent<engine::Button>();
    if (onClick) button->AddListener(std::move(onClick));
    return button;
}

// The position in the list is the reward's number: the coin is 0 and item k is k, nine icons in
// all. The reward names in reward_templates.cpp stand in the same order, so an item added here
// must be added there at the same place.
std::vector<engine::SpriteHandle> RewardIcons() {
    std::vector<engine::SpriteHandle> icons{SpriteNamed("menu/reward_coin")};
    for (int k = 1; k <= 8; ++k) icons.push_back(SpriteNamed("menu/reward_item" + std::to_string(k)));
    return icons;
}

// The reward buttons sit in the top row between the difficulty switch and the coin display, clear
// of the board, whose maps they would otherwise cover.

// The popup root holds a shade over the whole screen, which takes the taps meant for what is
// behind it, and the content that the opening and closing animations scale.
GameObject* PopupFrame(engine::Engine& e, const std::string& name, const std::string& panel,
                       PopupBase& popup, const std::string& title, float titleY) {
    GameObject* root = popup.gameObject();
    // Moves the popup in front of the canvas's other children, which stand at z 0.
    root->SetLocalPosition({0, 0, -2});
    // The shade hangs from the root and not from the content, so it keeps covering the screen
    // while the content is scaled.
    GameObject* shade = At(e, "Shade", {0, 0, 0.1f}, root);
    Picture(shade, "menu/popup_shade");
    shade->AddComponent<engine::RayCollider>()->size = {8.6f, 4.9f, 0};
    GameObject* content = At(e, name + "Content", {}, root);
    Picture(content, panel);
    Caption(e, "Title", {0, titleY, -0.1f}, content, title, 3.0f);
    // The popup's component learns here which object to scale; it has to be the content, since
    // scaling the root would shrink the shade as well.
    popup.content = content;
    return content;
}

// Makes a looping scale clip of 0.8 seconds that rises to the peak at 0.4 and falls back. The
// first and last keys are equal, so the loop has no jump. With a peak of 1 the scale stays at 1
// throughout, which is how the "Still" clip is made.
engine::AnimationClip Pulse(const char* name, float peak) {
    engine::AnimationClip clip;
    clip.name = name;
    clip.length = 0.8f;
    clip.loop = true;
    clip.scaleKeys = {{0, {1, 1, 1}}, {0.4f, {peak, peak, 1}}, {0.8f, {1, 1, 1}}};
    return clip;
}

// Places day i in rows of five, counted from 0, and hands the parts to its card. Day 1 (i = 0)
// stands at x -2.7, y 0.62. Day 8 (i = 7) falls in column 2 of row 1, so x is (2 - 2) * 1.35 = 0
// and y is 0.62 - 1.1 = -0.48.
void DayCard(engine::Engine& e, GameObject* grid, int i) {
    const float x = (static_cast<float>(i % kDayColumns) - 2) * 1.35f;
    const float y = 0.62f - static_cast<float>(i / kDayColumns) * 1.1f;
    GameObject* o = At(e, "Day" + std::to_string(i + 1), {x, y, -0.1f}, grid);
    // The background is a child made before the others, and the remaining parts stand slightly in
    // front of it at z -0.01 and -0.02.
    Picture(At(e, "Back", {}, o), "menu/day_card_ahead");
    auto* card = o->AddComponent<DailyGiftCard>();
    card->txtDay = Caption(e, "txtDay", {0, 0.34f, -0.01f}, o, "", 1.0f);
    card->imgIcon = Picture(At(e, "Icon", {0, 0.02f, -0.01f}, o), "menu/reward_coin");
    card->txtCoin = Caption(e, "txtCoin", {0, -0.32f, -0.01f}, o, "", 1.0f);
    // The tick and the frame of the current day start hidden, so a card that has not been filled
    // in yet claims neither state.
    GameObject* tick = At(e, "Tick", {0.4f, 0.3f, -0.02f}, o);
    Picture(tick, "menu/tick");
    tick->SetActive(false);
    card->imgTick = tick;
    GameObject* frame = At(e, "Current", {0, 0, -0.02f}, o);
    Picture(frame, "menu/day_current");
    frame->SetActive(false);
    card->curr = frame;
    auto* animator = o->AddComponent<engine::ClipAnimator>();
    animator->updateInRealTime = true;
    // Both clips animate the card's own scale, so the captions, icon and tick grow with it. At the
    // peak of "Pulse" the card is 1.08 times its size.
    animator->clips = {Pulse("Still", 1), Pulse("Pulse", 1.08f)};
    card->ani = animator;
}

// Returns the dot, hidden, or null when none is asked for. The dot is a child of the button and so
// shares its scale of 0.7.
GameObject* MenuButton(engine::Engine& e, GameObject* controls, const std::string& name, const std::string& sprite,
                       float x, std::function<void()> onClick, bool withDot) {
    GameObject* o = At(e, name, {x, 2.02f, 0}, controls);
    o->SetLocalScale({0.7f, 0.7f, 1});
    Picture(o, sprite);
    Clickable(o, 0.8f, 0.8f, std::move(onClick));
    if (!withDot) return nullptr;
    GameObject* dot = At(e, "Dot", {0.28f, 0.28f, -0.01f}, o);
    Picture(dot, "menu/dot");
    dot->SetActive(false);
    return dot;
}

DailyGift* BuildDailyGift(engine::Engine& e, const GameContent& content, GameObject* canvas) {
    GameObject* root = At(e, "DailyGift", {}, canvas);
    auto* gift = root->AddComponent<DailyGift>();
    // PopupFrame also sets the popup's content, and what it returns is the parent for all that
    // must open and close with the panel.
    GameObject* body = PopupFrame(e, "DailyGift", "menu/popup_panel", *gift, "DAILY GIFT", 1.9f);
    gift->dailyData = content.dailyGift;
    GameObject* grid = At(e, "GridDaily", {0, 0.3f, 0}, body);
    grid->SetLocalScale({0.85f, 0.85f, 1});
    // One card per day, in calendar order, so the grid's child i shows day i. Anything else added
    // to the grid would break that match.
    for (std::size_t i = 0; i < content.dailyGift.days.size(); ++i) DayCard(e, grid, static_cast<int>(i));
    gift->gridDailyUI = grid;
    GameObject* claim = At(e, "btnClaim", {0, -1.82f, -0.1f}, body);
    Picture(claim, "menu/btn_claim");
    Caption(e, "Label", {0, 0.02f, -0.01f}, claim, "CLAIM", 1.6f);
    // The claim and close buttons get no listener here; the popup receives them as pointers.
    gift->btnClaim = Clickable(claim, 2.0f, 0.64f);
    GameObject* close = At(e, "btnClose", {3.45f, 1.95f, -0.1f}, body);
    Picture(close, "menu/btn_close");
    gift->btnClose = Clickable(close, 0.64f, 0.64f);
    gift->iconItem = RewardIcons();
    // The order counts: index 0 is the card of a day already reached, index 1 the card of a day
    // still ahead.
    gift->iconBG = {SpriteNamed("menu/day_card_reached"), SpriteNamed("menu/day_card_ahead")};
    root->SetActive(false);
    return gift;
}

// Up to four rows at full size; a longer list is drawn smaller so that every row stays on the panel.
void QuestRow(engine::Engine& e, GameObject* grid, int i, std::size_t rows) {
    // Four rows would allow 3.6 / 4 = 0.9 each, so the full step of 0.85 holds. Six rows get 3.6 /
    // 6 = 0.6. The caller passes the list's size while looping over it, so rows is never 0 here.
    const float step = std::min(0.85f, 3.6f / static_cast<float>(rows));
    // A smaller step moves the first row up to keep the list about centred. Four rows run from
    // 1.05 down to -1.5; with six, the first stands at 1.05 + 0.25 * 1.5 = 1.425 and the last at
    // 1.425 - 5 * 0.6 = -1.575.
    const float top = 1.05f + (0.85f - step) * 1.5f;
    GameObject* o = At(e, "Quest" + std::to_string(i + 1), {0, top - static_cast<float>(i) * step, -0.1f}, grid);
    // The row shrinks by the same factor as the step, about 0.71 for six rows, so neighbours keep
    // their relative gap.
    o->SetLocalScale({step / 0.85f, step / 0.85f, 1});
    Picture(At(e, "Back", {}, o), "menu/quest_row");
    auto* card = o->AddComponent<QuestCard>();
    card->imgIcon = Picture(At(e, "Icon", {-2.95f, 0.08f, -0.01f}, o), "menu/reward_coin");
    card->txtValue = Caption(e, "txtValue", {-2.95f, -0.24f, -0.01f}, o, "", 0.6f);
    card->txtDes = Caption(e, "txtDes", {-0.9f, 0.16f, -0.01f}, o, "", 3.2f);
    Picture(At(e, "BarBack", {-0.9f, -0.18f, -0.01f}, o), "menu/bar_back");
    // The fill lies exactly over the bar's back, a little in front of it; moving one means moving
    // the other.
    card->slider = Picture(At(e, "Slider", {-0.9f, -0.18f, -0.02f}, o), "menu/bar_fill");
    card->txtCount = Caption(e, "txtCount", {1.25f, -0.16f, -0.01f}, o, "", 1.0f);
    GameObject* claim = At(e, "btnClaim", {2.55f, 0, -0.01f}, o);
    Picture(claim, "menu/btn_claim_small");
    Caption(e, "Label", {0, 0.02f, -0.01f}, claim, "CLAIM", 1.0f);
    card->btnClaim = Clickable(claim, 1.2f, 0.46f);
}

// Makes one row per quest in list order, so row i belongs to quest i. The achievements panel and
// the daily quests popup share this layout.
void QuestRows(engine::Engine& e, GameObject* grid, const QuestList& list) {
    for (std::size_t i = 0; i < list.quests.size(); ++i) QuestRow(e, grid, static_cast<int>(i), list.quests.size());
}

// Not a popup of the popup base: it opens sideways by itself. The shade is its first child, the
// body its second.
AchievementsPanel* BuildAchievements(engine::Engine& e, const GameContent& content, GameObject* canvas) {
    // The frame is put together by hand because PopupFrame needs a PopupBase, which this panel is
    // not. The z values and the shade's size repeat those of PopupFrame and should change together
    // with them.
    GameObject* root = At(e, "UIAchievement", {0, 0, -2}, canvas);
    root->SetActive(false);
    auto* panel = root->AddComponent<AchievementsPanel>();
    GameObject* shade = At(e, "Shade", {0, 0, 0.1f}, root);
    Picture(shade, "menu/popup_shade");
    shade->AddComponent<engine::RayCollider>()->size = {8.6f, 4.9f, 0};
    GameObject* body = At(e, "AchievementContent", {}, root);
    Picture(body, "menu/popup_panel");
    Caption(e, "Title", {0, 1.9f, -0.1f}, body, "ACHIEVEMENTS", 3.0f);
    // The panel gets the same list that the rows below are made from, which keeps rows and quests
    // equal in number.
    panel->achievementData = content.quests;
    GameObject* grid = At(e, "GridAchievement", {0, 0.05f, 0}, body);
    QuestRows(e, grid, content.quests);
    panel->gridAchievement = grid;
    GameObject* close = At(e, "btnClose", {3.45f, 1.95f, -0.1f}, body);
    Picture(close, "menu/btn_close");
    panel->btnClose = Clickable(close, 0.64f, 0.64f);
    panel->icon = RewardIcons();
    return panel;
}

DailyQuestsPopup* BuildQuests(engine::Engine& e, const GameContent& content, GameObject* canvas) {
    GameObject* root = At(e, "DailyQuest", {}, canvas);
    auto* quests = root->AddComponent<DailyQuestsPopup>();
    GameObject* body = PopupFrame(e, "DailyQuest", "menu/popup_panel", *quests, "DAILY QUESTS", 1.9f);
    // The popup starts from the same quests as the achievements panel, not from a list of its own.
    quests->achievementDataTemp = content.quests;
    GameObject* grid = At(e, "GridQuest", {0, 0.05f, 0}, body);
    QuestRows(e, grid, content.quests);
    quests->gridAchievement = grid;
    GameObject* close = At(e, "btnClose", {3.45f, 1.95f, -0.1f}, body);
    Picture(close, "menu/btn_close");
    quests->btnClose = Clickable(close, 0.64f, 0.64f);
    quests->icon = RewardIcons();
    root->SetActive(false);
    return quests;
}

// The label is the button's first child, since the picture and the tap area are components and not
// children. BuildSettings relies on this to find the sound button's text.
GameObject* PlainButton(engine::Engine& e, GameObject* body, const std::string& name, const Vector3& at,
                        const std::string& label, std::function<void()> onClick) {
    GameObject* o = At(e, name, at, body);
    Picture(o, "menu/btn_plain");
    Caption(e, "Label", {0, 0.02f, -0.01f}, o, label, 2.0f);
    Clickable(o, 2.4f, 0.64f, std::move(onClick));
    return o;
}

// Two columns of buttons, and under them the line that tells how a restore went.
SettingsPopup* BuildSettings(engine::Engine& e, GameObject* canvas) {
    GameObject* root = At(e, "UISetting", {}, canvas);
    auto* settings = root->AddComponent<SettingsPopup>();
    GameObject* body = PopupFrame(e, "UISetting", "menu/popup_panel", *settings, "SETTINGS", 1.9f);
    // The listener looks up txtSound when it is clicked, not when it is made, so it is enough that
    // the field is set after the button exists.
    GameObject* sound = PlainButton(e, body, "btnSound", {-1.5f, 0.75f, -0.1f}, "Sound On", [settings] {
        settings->OnClickSound(*settings->txtSound);
    });
    // Child 0 is the label made by PlainButton. Another child placed before it would leave
    // txtSound with the wrong object's text, or with none.
    settings->txtSound = sound->GetChild(0)->GetComponent<engine::Text>();
    PlainButton(e, body, "btnRate", {1.5f, 0.75f, -0.1f}, "RATE US", [settings] { settings->OnClickRateGame(); });
    PlainButton(e, body, "btnMoreGame", {-1.5f, -0.25f, -0.1f}, "MORE GAMES", [settings] { settings->OnClickMoreGame(); });
    PlainButton(e, body, "btnRestore", {1.5f, -0.25f, -0.1f}, "RESTORE PURCHASES", [settings] { settings->OnClickRestore(); });
    // Starts empty, so the line stays blank until there is a restore to tell about.
    settings->txtRestore = Caption(e, "txtRestore", {0, -1.2f, -0.1f}, body, "", 6.0f);
    GameObject* close = At(e, "btnClose", {3.45f, 1.95f, -0.1f}, body);
    Picture(close, "menu/btn_close");
    // Here the close button is wired directly, unlike in the other popups, which are given the
    // button itself.
    Clickable(close, 0.64f, 0.64f, [settings] { settings->OnClickClose(); });
    root->SetActive(false);
    return settings;
}

// Says the device clock was set back; OK puts it away.
GameObject* BuildClockWarning(engine::Engine& e, GameObject* canvas) {
    // Built without a PopupBase, so it is simply switched on and off. BuildTimedGift finds the
    // button by the names "Body" and "btnOk", so those names must stay as they are.
    GameObject* root = At(e, "PopupHack", {0, 0, -2}, canvas);
    GameObject* shade = At(e, "Shade", {0, 0, 0.1f}, root);
    Picture(shade, "menu/popup_shade");
    shade->AddComponent<engine::RayCollider>()->size = {8.6f, 4.9f, 0};
    GameObject* body = At(e, "Body", {}, root);
    Picture(body, "menu/popup_panel_small");
    Caption(e, "Title", {0, 1.2f, -0.1f}, body, "CLOCK CHANGED", 3.0f);
    Caption(e, "Warning", {0, 0.35f, -0.1f}, body, "The device clock was set back.", 3.8f);
    Caption(e, "Warning2", {0, -0.05f, -0.1f}, body, "The gift waits until it is right again.", 3.8f);
    GameObject* ok = At(e, "btnOk", {0, -0.9f, -0.1f}, body);
    Picture(ok, "menu/btn_plain");
    Caption(e, "Label", {0, 0.02f, -0.01f}, ok, "OK", 2.0f);
    // No listener yet: the gift that answers it is made after the warning.
    Clickable(ok, 2.4f, 0.64f);
    root->SetActive(false);
    return root;
}

// The timed gift sits at the foot of the canvas's right column, its countdown to its right; a tap takes it when ready
// or watches a video to shorten the wait.
void BuildTimedGift(engine::Engine& e, const GameContent& content, GameObject* canvas, GameObject* controls) {
    // The warning hangs from the canvas and not from the gift, so it takes on neither the gift's
    // place nor its scale of 0.8.
    GameObject* warning = BuildClockWarning(e, canvas);
    GameObject* o = At(e, "Gift", {2.95f, -1.12f, 0}, controls);
    o->SetLocalScale({0.8f, 0.8f, 1});
    engine::Image* picture = Picture(o, "menu/btn_timed_gift");
    // A tap area without a button component, so no click listener is attached to the gift here.
    o->AddComponent<engine::RayCollider>()->size = {0.8f, 0.8f, 0};
    GameObject* ready = At(e, "Ready", {0.28f, 0.28f, -0.01f}, o);
    Picture(ready, "menu/dot");
    ready->SetActive(false);
    auto* view = o->AddComponent<TimedGiftView>();
    view->txtTime = Caption(e, "txtTime", {0.95f, 0, -0.01f}, o, "", 1.3f);
    // The view and the gift share one object, and the view also receives the picture and the gift
    // that it shows.
    view->picture = picture;
    auto* gift = o->AddComponent<TimedGift>();
    gift->gcoinReward = content.timedGift.gcoin;
    gift->readyMark = ready;
    gift->colorWait = {0.55f, 0.55f, 0.55f, 1};
    gift->clockWarning = warning;
    view->gift = gift;
    // The click listener belongs to the warning's button, a different object from the gift. The
    // reference is tested at each click, so a gift that is gone by then is left alone.
    engine::Ref<TimedGift> self(gift);
    warning->Find("Body")->Find("btnOk")->GetComponent<engine::Button>()->AddListener([self] {
        if (self) self->OnOffObjHack(false);
    });
}

}  // namespace

// Needs canvas.btnControl to be set already, since the buttons and the timed gift are placed under
// it, while the popups go directly under the canvas root.
void BuildRewardPopups(engine::Engine& e, const GameContent& content, MenuCanvas& canvas) {
    GameObject* root = canvas.gameObject();
    GameObject* controls = canvas.btnControl.get();
    // The listeners keep this plain pointer, so the canvas component must live as long as the
    // buttons do.
    MenuCanvas* menu = &canvas;
    canvas.dailyGiftUI = BuildDailyGift(e, content, root);
    canvas.UIQuest = BuildQuests(e, content, root);
    canvas.UIAchievement = BuildAchievements(e, content, root);
    canvas.UISetting = BuildSettings(e, root);
    // The popup's pointer is used at once to store the dot, so the four popups above have to be
    // built first. The buttons stand 0.6 apart, from x 0.2 to 2.0.
    canvas.dailyGiftUI->dot = MenuButton(e, controls, "btnDailyGift", "menu/btn_daily_gift", 0.2f, [menu] { menu->OnClickDailyGift(); }, true);
    canvas.UIQuest->dot = MenuButton(e, controls, "btnDailyQuest", "menu/btn_quests", 0.8f, [menu] { menu->OnClickDailyQuest(); }, true);
    canvas.UIAchievement->dot =
        MenuButton(e, controls, "btnAchievement", "menu/btn_achievements", 1.4f, [menu] { menu->OnClickAchievement(); }, true);
    // Settings has no dot, and the null that comes back is dropped.
    MenuButton(e, controls, "btnSetting", "menu/btn_settings", 2.0f, [menu] { menu->OnClickSetting(); }, false);
    BuildTimedGift(e, content, root, controls);
}

// Makes a new canvas on each call, so the caller should keep the result and show that again. What
// it returns is the hidden prompt, not its canvas: activating it is enough to show it.
engine::GameObject* BuildRateUsPrompt(RateUs& rate) {
    engine::Engine& e = engine::Engine::Get();
    GameObject* canvas = engine::CreateOverlayCanvas(e, "RateUsCanvas");
    GameObject* root = At(e, "RateUsPrompt", {}, canvas);
    // A plain PopupBase is enough, because the answers go to the RateUs object.
    auto* popup = root->AddComponent<PopupBase>();
    GameObject* body = PopupFrame(e, "RateUs", "menu/popup_panel_small", *popup, "RATE ROADGUARD", 1.2f);
    Caption(e, "Question", {0, 0.45f, -0.1f}, body, "Enjoying the game? Give it five stars!", 3.8f);
    // Both listeners hold this plain pointer, so the RateUs object must outlive the prompt.
    RateUs* self = &rate;
    GameObject* yes = At(e, "btnRate", {0, -0.25f, -0.1f}, body);
    Picture(yes, "menu/btn_plain");
    Caption(e, "Label", {0, 0.02f, -0.01f}, yes, "RATE", 2.0f);
    Clickable(yes, 2.4f, 0.64f, [self] { self->OnClickRate(); });
    GameObject* no = At(e, "btnNo", {0, -1.05f, -0.1f}, body);
    Picture(no, "menu/btn_plain");
    Caption(e, "Label", {0, 0.02f, -0.01f}, no, "NO, THANKS", 2.0f);
    Clickable(no, 2.4f, 0.64f, [self] { self->OnClickNo(); });
    root->SetActive(false);
    return root;
}
