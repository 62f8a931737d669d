/*
 * Builds the gun menu as one object tree: a root carrying GunMenu, a camera, two marker objects
 * for the open and closed places, and the panel with its captions, badges and buttons.
 * BuildGunMenu makes the objects first, then hands GunMenu pointers to them, so the menu component
 * needs no lookups for these parts. LayOutCaptions fills the caption fields through the small
 * helpers above it, which each return the component the menu must write to, not the object holding
 * it. The panel starts at the closed place.
 */
#include "scenes/gun_menu_template.h"

#include <memory>

#include "guns/gun_menu.h"
#include "platform/drawing_components.h"
#include "platform/engine.h"
#include "platform/ray_collider.h"
#include "scenes/match_hud.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Beside the map (x = 0), the panel buttons (x = 100) and the buy bar (x = 200), so that no
// camera's rays reach another's buttons. Seen at 100 px a unit like the HUD, the open panel stands
// just above the buy bar; closed, it waits wholly below the screen.
constexpr float kMenuX = 300;
constexpr Vector3 kOpen{kMenuX, -0.84f, 0};
constexpr Vector3 kClosed{kMenuX, -5, 0};
// Captions fit inside their boxes with this much room on each side.
constexpr float kCaptionMargin = 0.1f;

// The position is local to the parent, so captions travel with the panel when it moves. The text
// itself is left for the caller to set.
engine::Text* Label(GameObject* parent, const std::string& name, const Vector3& at, float fitWidth) {
    GameObject* o = engine::Engine::Get().CreateObject(name, parent);
    o->SetLocalPosition(at);
    auto* text = o->AddComponent<engine::Text>();
    text->fitWidth = fitWidth;
    return text;
}

// Returns the caption, not the button: the collider sits on the named object and the text on its
// child "Text". A button 1.6 wide leaves 1.4 for its caption, 0.1 free on each side.
engine::Text* Button(GameObject* panel, const std::string& name, const Vector3& at, float width, float height) {
    GameObject* o = engine::Engine::Get().CreateObject(name, panel);
    o->SetLocalPosition(at);
    o->AddComponent<engine::RayCollider>()->size = {width, height, 0};
    return Label(o, "Text", {}, width - 2 * kCaptionMargin);
}

engine::SpriteHandle Badge(const std::string& name) {
    return engine::SpriteNamed(name, 64, 64);
}

// Only the renderer is made here, without a sprite; the level sprites are handed to the menu
// separately in BuildGunMenu.
engine::SpriteRenderer* BadgeAt(GameObject* panel, const std::string& name, const Vector3& at) {
    GameObject* o = engine::Engine::Get().CreateObject(name, panel);
    o->SetLocalPosition(at);
    o->SetLocalScale({0.7f, 0.7f, 1});
    return o->AddComponent<engine::SpriteRenderer>();
}

// Left to right: the gun's name and level badges, its figures now and after the next upgrade,
// sell and upgrade, Hell Fire, the three target modes.
void LayOutCaptions(GunMenu& menu, GameObject* panel) {
    menu.textName = Label(panel, "TextName", {-3.45f, 0.35f, -0.1f}, 1.25f);
    menu.obj_Level = BadgeAt(panel, "Level", {-3.75f, -0.3f, -0.1f});
    menu.sr_LevelGun = BadgeAt(panel, "LevelFC", {-3.15f, -0.3f, -0.1f});
    // Two columns 0.8 wide with centres 0.85 apart, which leaves a gap of 0.05. The Hell Fire line
    // below spans both: centre -1.875, width 0.85 + 0.8 = 1.65.
    constexpr float now = -2.3f, next = -1.45f, column = 0.8f;
    menu.textDamage = Label(panel, "TextDamage", {now, 0.45f, -0.1f}, column);
    menu.textDamage->text = "Damage";
    menu.textDamageUp = Label(panel, "TextDamageUp", {next, 0.45f, -0.1f}, column);
    menu.textDamageUp->text = "Next";
    menu.textDamageNumber = Label(panel, "TextDamageNumber", {now, 0.13f, -0.1f}, column);
    menu.textDamageUpNumber = Label(panel, "TextDamageUpNumber", {next, 0.13f, -0.1f}, column);
    menu.textSpeedFireNumber = Label(panel, "TextSpeedFireNumber", {now, -0.19f, -0.1f}, column);
    menu.textSpeedFireNumberUp = Label(panel, "TextSpeedFireNumberUp", {next, -0.19f, -0.1f}, column);
    menu.textMultiplierDamageHellfire =
        Label(panel, "TextMultilDamageHellfire", {(now + next) / 2, -0.5f, -0.1f}, next - now + column);
    menu.textPriceSell = Button(panel, "ButtonSell", {-0.2f, 0.3f, -0.1f}, 1.6f, 0.5f);
    menu.textUpgrade = Button(panel, "ButtonUpgrade", {-0.2f, -0.3f, -0.1f}, 1.6f, 0.5f);
    menu.textHellFire = Button(panel, "ButtonHellFire", {1.45f, 0, -0.1f}, 1.55f, 0.5f);
    // The three target buttons are 0.36 high at steps of 0.42, so their colliders stay 0.06 apart
    // and a tap can meet only one of them.
    menu.textTargetNearest = Button(panel, "ButtonTargetNearest", {3.25f, 0.42f, -0.1f}, 1.65f, 0.36f);
    menu.textTargetStrongest = Button(panel, "ButtonTargetStrong", {3.25f, 0, -0.1f}, 1.65f, 0.36f);
    menu.textTargetWeak = Button(panel, "ButtonTargetWeakest", {3.25f, -0.42f, -0.1f}, 1.65f, 0.36f);
}

}  // namespace

// The guns must be loaded before this runs, since the pause tables come from kinds 1 and 4. The
// caller supplies the map's camera; the menu's own camera is created here.
GameObject* BuildGunMenu(const GunContent& content, engine::Camera* cameraZoomMove) {
    engine::Engine& e = engine::Engine::Get();
    GameObject* root = e.CreateObject("MenuButtonParameter");
    GameObject* eye = e.CreateObject("CameraButton", root);
    // The camera shares the panel's x but stays at y = 0, so the panel's height on screen is its
    // own y.
    eye->SetPosition({kOpen.x, 0, -10});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->orthographicSize = MatchLayout::kViewHalfHeight;
    camera->depth = 3;
    GameObject* appear = e.CreateObject("PosMenuButtonAppear", root);
    appear->SetPosition(kOpen);
    GameObject* enable = e.CreateObject("PosMenuButtonEnable", root);
    enable->SetPosition(kClosed);
    GameObject* panel = e.CreateObject("MenuButton", root);
    panel->SetPosition(kClosed);
    panel->AddComponent<engine::SpriteRenderer>()->sprite = engine::SpriteNamed("menu/gun_panel");

    auto* menu = root->AddComponent<GunMenu>();
    menu->cameraButton = camera;
    menu->cameraZoomMove = cameraZoomMove;
    menu->posMenuButtonAppear = appear;
    menu->posMenuButtonEnable = enable;
    menu->menuButton = panel;
    menu->speedMoveMenuButton = content.speedMoveMenuButton;
    LayOutCaptions(*menu, panel);
    menu->obj_picHellfireItem6 = e.CreateObject("PicHellfire", panel);
    menu->obj_picHellfireItem6->SetActive(false);
    // Both lists grow together, one sprite per level from 0, so the same level number indexes
    // either.
    for (int i = 0; i < kGunLevels; ++i) {
        menu->levelSprites.push_back(Badge("menu/level" + std::to_string(i)));
        menu->gunLevelSprites.push_back(Badge("menu/kindlevel" + std::to_string(i)));
    }
    GameObject* bar = e.CreateObject("ScaleHellfire", panel);
    // Same x as the Hell Fire button and just under it: the button's lower edge is at -0.25.
    bar->SetLocalPosition({1.45f, -0.33f, -0.1f});
    bar->SetLocalScale({1.4f, 0.06f, 1});
    bar->SetActive(false);
    menu->obj_ScaleHellfire = bar;
    // Kind numbers start at 1, and these two are the kinds for which a burst section is read.
    menu->timeDelayTurnGunEachLevelNormal = content.kind(1).burst.timeDelayTurnGunEachLevel;
    menu->timeDelayTurnGunEachLevelRocket = content.kind(4).burst.timeDelayTurnGunEachLevel;
    return root;
}
