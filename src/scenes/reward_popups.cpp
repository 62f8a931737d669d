#include "scenes/reward_popups.h"

#include <functional>
#include <string>

#include "menu/menu_canvas.h"
#include "platform/canvas.h"
#include "platform/clip_animator.h"
#include "platform/drawing_components.h"
#include "platform/game_object.h"
#include "platform/ray_collider.h"
#include "platform/ui_button.h"
#include "rewards/daily_gift.h"
#include "rewards/daily_gift_card.h"
#include "rewards/daily_quests_popup.h"
#include "rewards/quest_card.h"
#include "rewards/rate_us.h"
#include "rewards/settings_popup.h"
#include "scenes/game_content.h"

using engine::GameObject;
using engine::SpriteNamed;
using engine::Vector3;

namespace {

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

engine::Text* Caption(engine::Engine& e, const std::string& name, const Vector3& local, GameObject* parent,
                      const std::string& text, float fitWidth) {
    auto* t = At(e, name, local, parent)->AddComponent<engine::Text>();
    t->text = text;
    t->fitWidth = fitWidth;
    return t;
}

engine::Button* Clickable(GameObject* o, float width, float height, std::function<void()> onClick = {}) {
    o->AddComponent<engine::RayCollider>()->size = {width, height, 0};
    auto* button = o->AddComponent<engine::Button>();
    if (onClick) button->AddListener(std::move(onClick));
    return button;
}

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
    root->SetLocalPosition({0, 0, -2});
    GameObject* shade = At(e, "Shade", {0, 0, 0.1f}, root);
    Picture(shade, "menu/popup_shade");
    shade->AddComponent<engine::RayCollider>()->size = {8.6f, 4.9f, 0};
    GameObject* content = At(e, name + "Content", {}, root);
    Picture(content, panel);
    Caption(e, "Title", {0, titleY, -0.1f}, content, title, 3.0f);
    popup.content = content;
    return content;
}

engine::AnimationClip Pulse(const char* name, float peak) {
    engine::AnimationClip clip;
    clip.name = name;
    clip.length = 0.8f;
    clip.loop = true;
    clip.scaleKeys = {{0, {1, 1, 1}}, {0.4f, {peak, peak, 1}}, {0.8f, {1, 1, 1}}};
    return clip;
}

void DayCard(engine::Engine& e, GameObject* grid, int i) {
    const float x = (static_cast<float>(i % kDayColumns) - 2) * 1.35f;
    const float y = 0.62f - static_cast<float>(i / kDayColumns) * 1.1f;
    GameObject* o = At(e, "Day" + std::to_string(i + 1), {x, y, -0.1f}, grid);
    Picture(At(e, "Back", {}, o), "menu/day_card_ahead");
    auto* card = o->AddComponent<DailyGiftCard>();
    card->txtDay = Caption(e, "txtDay", {0, 0.34f, -0.01f}, o, "", 1.0f);
    card->imgIcon = Picture(At(e, "Icon", {0, 0.02f, -0.01f}, o), "menu/reward_coin");
    card->txtCoin = Caption(e, "txtCoin", {0, -0.32f, -0.01f}, o, "", 1.0f);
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
    animator->clips = {Pulse("Still", 1), Pulse("Pulse", 1.08f)};
    card->ani = animator;
}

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
    GameObject* body = PopupFrame(e, "DailyGift", "menu/popup_panel", *gift, "DAILY GIFT", 1.9f);
    gift->dailyData = content.dailyGift;
    GameObject* grid = At(e, "GridDaily", {0, 0.3f, 0}, body);
    grid->SetLocalScale({0.85f, 0.85f, 1});
    for (std::size_t i = 0; i < content.dailyGift.days.size(); ++i) DayCard(e, grid, static_cast<int>(i));
    gift->gridDailyUI = grid;
    GameObject* claim = At(e, "btnClaim", {0, -1.82f, -0.1f}, body);
    Picture(claim, "menu/btn_claim");
    Caption(e, "Label", {0, 0.02f, -0.01f}, claim, "CLAIM", 1.6f);
    gift->btnClaim = Clickable(claim, 2.0f, 0.64f);
    GameObject* close = At(e, "btnClose", {3.45f, 1.95f, -0.1f}, body);
    Picture(close, "menu/btn_close");
    gift->btnClose = Clickable(close, 0.64f, 0.64f);
    gift->iconItem = RewardIcons();
    gift->iconBG = {SpriteNamed("menu/day_card_reached"), SpriteNamed("menu/day_card_ahead")};
    root->SetActive(false);
    return gift;
}

void QuestRow(engine::Engine& e, GameObject* grid, int i) {
    GameObject* o = At(e, "Quest" + std::to_string(i + 1), {0, 1.05f - static_cast<float>(i) * 0.85f, -0.1f}, grid);
    Picture(At(e, "Back", {}, o), "menu/quest_row");
    auto* card = o->AddComponent<QuestCard>();
    card->imgIcon = Picture(At(e, "Icon", {-2.95f, 0.08f, -0.01f}, o), "menu/reward_coin");
    card->txtValue = Caption(e, "txtValue", {-2.95f, -0.24f, -0.01f}, o, "", 0.6f);
    card->txtDes = Caption(e, "txtDes", {-0.9f, 0.16f, -0.01f}, o, "", 3.2f);
    Picture(At(e, "BarBack", {-0.9f, -0.18f, -0.01f}, o), "menu/bar_back");
    card->slider = Picture(At(e, "Slider", {-0.9f, -0.18f, -0.02f}, o), "menu/bar_fill");
    card->txtCount = Caption(e, "txtCount", {1.25f, -0.16f, -0.01f}, o, "", 1.0f);
    GameObject* claim = At(e, "btnClaim", {2.55f, 0, -0.01f}, o);
    Picture(claim, "menu/btn_claim_small");
    Caption(e, "Label", {0, 0.02f, -0.01f}, claim, "CLAIM", 1.0f);
    card->btnClaim = Clickable(claim, 1.2f, 0.46f);
}

DailyQuestsPopup* BuildQuests(engine::Engine& e, const GameContent& content, GameObject* canvas) {
    GameObject* root = At(e, "DailyQuest", {}, canvas);
    auto* quests = root->AddComponent<DailyQuestsPopup>();
    GameObject* body = PopupFrame(e, "DailyQuest", "menu/popup_panel", *quests, "DAILY QUESTS", 1.9f);
    quests->achievementDataTemp = content.quests;
    GameObject* grid = At(e, "GridQuest", {0, 0.05f, 0}, body);
    for (std::size_t i = 0; i < content.quests.quests.size(); ++i) QuestRow(e, grid, static_cast<int>(i));
    quests->gridAchievement = grid;
    GameObject* close = At(e, "btnClose", {3.45f, 1.95f, -0.1f}, body);
    Picture(close, "menu/btn_close");
    quests->btnClose = Clickable(close, 0.64f, 0.64f);
    quests->icon = RewardIcons();
    root->SetActive(false);
    return quests;
}

SettingsPopup* BuildSettings(engine::Engine& e, GameObject* canvas) {
    GameObject* root = At(e, "UISetting", {}, canvas);
    auto* settings = root->AddComponent<SettingsPopup>();
    GameObject* body = PopupFrame(e, "UISetting", "menu/popup_panel_small", *settings, "SETTINGS", 1.2f);
    GameObject* sound = At(e, "btnSound", {0, 0.35f, -0.1f}, body);
    Picture(sound, "menu/btn_plain");
    settings->txtSound = Caption(e, "Label", {0, 0.02f, -0.01f}, sound, "Sound On", 2.0f);
    Clickable(sound, 2.4f, 0.64f, [settings] { settings->OnClickSound(*settings->txtSound); });
    GameObject* rate = At(e, "btnRate", {0, -0.55f, -0.1f}, body);
    Picture(rate, "menu/btn_plain");
    Caption(e, "Label", {0, 0.02f, -0.01f}, rate, "RATE US", 2.0f);
    Clickable(rate, 2.4f, 0.64f, [settings] { settings->OnClickRateGame(); });
    GameObject* close = At(e, "btnClose", {1.95f, 1.35f, -0.1f}, body);
    Picture(close, "menu/btn_close");
    Clickable(close, 0.64f, 0.64f, [settings] { settings->OnClickClose(); });
    root->SetActive(false);
    return settings;
}

}  // namespace

void BuildRewardPopups(engine::Engine& e, const GameContent& content, MenuCanvas& canvas) {
    GameObject* root = canvas.gameObject();
    GameObject* controls = canvas.btnControl.get();
    MenuCanvas* menu = &canvas;
    canvas.dailyGiftUI = BuildDailyGift(e, content, root);
    canvas.UIQuest = BuildQuests(e, content, root);
    canvas.UISetting = BuildSettings(e, root);
    canvas.dailyGiftUI->dot = MenuButton(e, controls, "btnDailyGift", "menu/btn_daily_gift", 0.35f, [menu] { menu->OnClickDailyGift(); }, true);
    canvas.UIQuest->dot = MenuButton(e, controls, "btnDailyQuest", "menu/btn_quests", 1.05f, [menu] { menu->OnClickDailyQuest(); }, true);
    MenuButton(e, controls, "btnSetting", "menu/btn_settings", 1.75f, [menu] { menu->OnClickSetting(); }, false);
}

engine::GameObject* BuildRateUsPrompt(RateUs& rate) {
    engine::Engine& e = engine::Engine::Get();
    GameObject* canvas = engine::CreateOverlayCanvas(e, "RateUsCanvas");
    GameObject* root = At(e, "RateUsPrompt", {}, canvas);
    auto* popup = root->AddComponent<PopupBase>();
    GameObject* body = PopupFrame(e, "RateUs", "menu/popup_panel_small", *popup, "RATE ROADGUARD", 1.2f);
    Caption(e, "Question", {0, 0.45f, -0.1f}, body, "Enjoying the game? Give it five stars!", 3.8f);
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
