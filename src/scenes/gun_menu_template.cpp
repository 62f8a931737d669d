/*
 * Builds the gun menu as one panel of ray-tested buttons and text labels, watched by a camera of
 * its own. Labels and buttons are placed relative to the panel, so moving the panel between its
 * two resting points carries them all along. The GunMenu component on the root receives pointers
 * to the panel, both points and the texts, and works through these. The panel starts at the closed
 * point.
 */
#include "scenes/gun_menu_template.h"

#include <memory>

#include "guns/gun_menu.h"
#include "platform/drawing_components.h"
#include "platform/engine.h"
#include "platform/ray_collider.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Beside the map (x = 0), the panel buttons (x = 100) and the buy bar (x = 200), so that no
// camera's rays reach another's buttons.
constexpr float kMenuX = 300;
constexpr Vector3 kOpen{kMenuX, -3.6f, 0};
constexpr Vector3 kClosed{kMenuX, -7, 0};
// Kept under the 1.5 step between the button columns, so that neighbouring hit areas do not
// overlap. The target buttons are stacked 0.6 apart for the same reason, against a height of 0.5.
constexpr float kButtonWidth = 1.4f;

engine::Text* Label(GameObject* parent, const std::string& name, const Vector3& at) {
    GameObject* o = engine::Engine::Get().CreateObject(name, parent);
    o->SetLocalPosition(at);
    return o->AddComponent<engine::Text>();
}

// Returns the caption, not the button: the hit area is on the object called name, and the text is
// on a child at its centre. The menu's text fields therefore point one level below the object that
// a ray hits.
engine::Text* Button(GameObject* panel, const std::string& name, const Vector3& at) {
    GameObject* o = engine::Engine::Get().CreateObject(name, panel);
    o->SetLocalPosition(at);
    o->AddComponent<engine::RayCollider>()->size = {kButtonWidth, 0.5f, 0};
    return Label(o, "Text", {});
}

engine::SpriteHandle Badge(const std::string& name) {
    return engine::SpriteNamed(name, 64, 64);
}

}  // namespace

GameObject* BuildGunMenu(const GunContent& content, engine::Camera* cameraZoomMove) {
    engine::Engine& e = engine::Engine::Get();
    GameObject* root = e.CreateObject("MenuButtonParameter");
    GameObject* eye = e.CreateObject("CameraButton", root);
    // Shares the panel's x and stands back along z, so the panel only has to move vertically to
    // come into view.
    eye->SetPosition({kOpen.x, 0, -10});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->depth = 3;
    GameObject* appear = e.CreateObject("PosMenuButtonAppear", root);
    appear->SetPosition(kOpen);
    GameObject* enable = e.CreateObject("PosMenuButtonEnable", root);
    enable->SetPosition(kClosed);
    GameObject* panel = e.CreateObject("MenuButton", root);
    panel->SetPosition(kClosed);

    auto* menu = root->AddComponent<GunMenu>();
    menu->cameraButton = camera;
    // This is the camera handed in by the caller, separate from the menu's own camera made above.
    menu->cameraZoomMove = cameraZoomMove;
    menu->posMenuButtonAppear = appear;
    menu->posMenuButtonEnable = enable;
    menu->menuButton = panel;
    menu->speedMoveMenuButton = content.speedMoveMenuButton;
    menu->textPriceSell = Button(panel, "ButtonSell", {-3, 0, 0});
    menu->textUpgrade = Button(panel, "ButtonUpgrade", {-1.5f, 0, 0});
    menu->textHellFire = Button(panel, "ButtonHellFire", {0, 0, 0});
    menu->textTargetNearest = Button(panel, "ButtonTargetNearest", {1.5f, 0.4f, 0});
    menu->textTargetStrongest = Button(panel, "ButtonTargetStrong", {1.5f, -0.2f, 0});
    menu->textTargetWeak = Button(panel, "ButtonTargetWeakest", {1.5f, -0.8f, 0});
    menu->textName = Label(panel, "TextName", {-3, 1, 0});
    menu->textDamage = Label(panel, "TextDamage", {-1, 1, 0});
    // The two headings get fixed words here; the number labels are left for later because their
    // content depends on the gun.
    menu->textDamage->text = "Damage";
    menu->textDamageUp = Label(panel, "TextDamageUp", {0, 1, 0});
    menu->textDamageUp->text = "Next";
    menu->textDamageNumber = Label(panel, "TextDamageNumber", {-1, 0.7f, 0});
    menu->textDamageUpNumber = Label(panel, "TextDamageUpNumber", {0, 0.7f, 0});
    menu->textSpeedFireNumber = Label(panel, "TextSpeedFireNumber", {-1, 0.45f, 0});
    menu->textSpeedFireNumberUp = Label(panel, "TextSpeedFireNumberUp", {0, 0.45f, 0});
    menu->textMultiplierDamageHellfire = Label(panel, "TextMultilDamageHellfire", {-1, 1.3f, 0});
    menu->obj_picHellfireItem6 = e.CreateObject("PicHellfire", panel);
    menu->obj_picHellfireItem6->SetActive(false);
    menu->obj_Level = e.CreateObject("Level", panel)->AddComponent<engine::SpriteRenderer>();
    menu->sr_LevelGun = e.CreateObject("LevelFC", panel)->AddComponent<engine::SpriteRenderer>();
    // Both lists are indexed by level from 0, so index 0 holds "menu/level0" and
    // "menu/kindlevel0". Raising kGunLevels calls for further pictures under both names.
    for (int i = 0; i < kGunLevels; ++i) {
        menu->levelSprites.push_back(Badge("menu/level" + std::to_string(i)));
        menu->gunLevelSprites.push_back(Badge("menu/kindlevel" + std::to_string(i)));
    }
    GameObject* bar = e.CreateObject("ScaleHellfire", panel);
    bar->SetLocalScale({2, 0.1f, 1});
    // Starts hidden, like the Hell Fire picture above, so an opened menu does not show it until it
    // is switched on.
    bar->SetActive(false);
    menu->obj_ScaleHellfire = bar;
    // The menu holds just two delay tables, taken from kinds 1 and 4. The turn delays of other
    // kinds are not read here, so changing theirs in the content has no effect on these two.
    menu->timeDelayTurnGunEachLevelNormal = content.kind(1).burst.timeDelayTurnGunEachLevel;
    menu->timeDelayTurnGunEachLevelRocket = content.kind(4).burst.timeDelayTurnGunEachLevel;
    return root;
}
