/*
 * Builds the match screen in code: the cameras, the top row, the end panel, the upgrade and enemy
 * boards and the buy bar. Small helpers place each object, and the builders store what must change
 * later in GameController, MatchInput or the board's own component. The controls lie around their
 * own x positions in the same world as the map, each area seen by its own camera, and a smaller z
 * is nearer to the camera. BuildBuyBar reads the hand made by BuildMatchHud and the
 * CameraController added by BuildMatchCameras, so both belong before it.
 */
#include "scenes/match_hud.h"

#include <functional>
#include <string>

#include "gameplay_ui/camera_controller.h"
#include "gameplay_ui/camera_shake.h"
#include "gameplay_ui/info_board.h"
#include "gameplay_ui/match_input.h"
#include "gameplay_ui/upgrade_panel.h"
#include "match/game_controller.h"
#include "match/kind_names.h"
#include "platform/camera.h"
#include "platform/drawing_components.h"
#include "platform/ray_collider.h"
#include "platform/ui_button.h"
#include "scenes/item_templates.h"

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float kX = MatchLayout::kButtonsX;
// The price plate along a buy card's foot, less a little room on each side.
constexpr float kPlateWidth = 0.5f;
// Indexed by button number in BuildEndGamePanel, which reads entries 0 to 5. The first is empty
// because that caption is set later.
constexpr const char* kFixedCaptions[] = {"", "Back Map", "Rate Game", "More Game", "Invite", "FaceBook"};

// The position is a world position even when there is a parent, as it is set after the object is
// attached. Children in this file are therefore given full coordinates, not offsets from their
// parent.
GameObject* At(engine::Engine& e, const std::string& name, const Vector3& position, GameObject* parent = nullptr) {
    GameObject* o = e.CreateObject(name, parent);
    o->SetPosition(position);
    return o;
}

engine::Text* Label(engine::Engine& e, const std::string& name, const Vector3& position, GameObject* parent = nullptr) {
    return At(e, name, position, parent)->AddComponent<engine::Text>();
}

// Returns its argument so that a creation can be wrapped and assigned in one expression.
// Components can still be added to the hidden object afterwards.
GameObject* Hidden(GameObject* o) {
    o->SetActive(false);
    return o;
}

// Makes the picture and the area that takes the press, but no Button. Callers with a listener add
// one themselves; the shop and information buttons go without and carry names taken from
// MatchInput instead.
GameObject* Pressable(engine::Engine& e, const std::string& name, const Vector3& position, const Vector3& size,
                      const std::string& sprite, GameObject* parent = nullptr) {
    GameObject* o = At(e, name, position, parent);
    o->AddComponent<engine::SpriteRenderer>()->sprite = engine::SpriteNamed(sprite);
    o->AddComponent<engine::RayCollider>()->size = size;
    return o;
}

engine::Button* HudButton(engine::Engine& e, const std::string& name, const Vector3& position, const std::string& sprite) {
    return Pressable(e, name, position, {0.5f, 0.5f, 0}, sprite)->AddComponent<engine::Button>();
}

// A value of the top row: its icon, and its number centred `gap` to the right of the icon's centre,
// at most `room` wide.
engine::Text* IconLabel(engine::Engine& e, const std::string& what, const std::string& icon, const Vector3& at, float gap,
                        float room) {
    At(e, "Icon" + what, at)->AddComponent<engine::SpriteRenderer>()->sprite = engine::SpriteNamed(icon);
    engine::Text* label = Label(e, "Label" + what, at + Vector3{gap, 0, 0});
    label->fitWidth = room;
    return label;
}

// All three cameras share one half height, so a unit has the same size on screen in each. At z -10
// they stand in front of everything built here, the nearest of which is the curtain at -5. A
// higher depth draws later and so on top.
engine::Camera* CameraAt(engine::Engine& e, const std::string& name, float x, int depth) {
    GameObject* o = At(e, name, {x, 0, -10});
    auto* camera = o->AddComponent<engine::Camera>();
    camera->orthographicSize = MatchLayout::kViewHalfHeight;
    camera->depth = depth;
    return camera;
}

// A label on the price plate along the foot of the card at `card`, drawn over its lock.
engine::Text* PlateLabel(engine::Engine& e, const std::string& name, const Vector3& card) {
    // The lock lies at -0.1 in front of the card, so -0.2 puts the label before it.
    engine::Text* label = Label(e, name, card + Vector3{0, -0.27f, -0.2f});
    constexpr float scale = 0.85f;
    label->gameObject()->SetLocalScale({scale, scale, 1});
    // fitWidth is measured before the object's scale, hence the division: 0.5 / 0.85 is about
    // 0.588, which shows as 0.5 again once scaled.
    label->fitWidth = kPlateWidth / scale;
    return label;
}

// An item card's name along the foot of its face, shrunk to the face less a little room on each
// side; drawn over its lock, so a locked card still says what it will hold.
void NameLabel(engine::Engine& e, const std::string& name, const Vector3& card, const std::string& text) {
    engine::Text* label = Label(e, name, card + Vector3{0, -0.05f, -0.2f});
    constexpr float scale = 0.7f;
    label->gameObject()->SetLocalScale({scale, scale, 1});
    // The 0.06 leaves 0.03 free on each side of the face; dividing by the scale makes up for the
    // shrinking, as in PlateLabel.
    label->fitWidth = (MatchLayout::kCardFaceWidth - 0.06f) / scale;
    label->text = text;
}

void BuildItemCardLabels(engine::Engine& e, MatchInput& buttons, const Vector3& bombs, const Vector3& airStrike) {
    // Not children of their slots: opening a slot removes everything under it (its lock).
    NameLabel(e, "NameBomb", bombs, "BOMB");
    NameLabel(e, "NameAirStrike", airStrike, "AIR STRIKE");
    buttons.percentageBomb = PlateLabel(e, "PercentBomb", bombs);
    // Sits at the card's upper right corner. Only the bomb card has a number label; the air strike
    // has just its name and its plate.
    buttons.textNumberBombs = Label(e, "NumberBombs", bombs + Vector3{0.2f, 0.3f, -0.2f});
    buttons.percentageAirStrike = PlateLabel(e, "PercentAirStrike", airStrike);
}

}  // namespace

GameObject* BuildMatchCameras(engine::Engine& e, MatchInput& buttons) {
    // The main camera's object carries the camera behaviour and the shake; the map is seen through
    // its child "CameraZoomMove", which pans and zooms. Its own camera sees nothing.
    GameObject* main = At(e, "Main Camera", {0, 0, 0});
    main->tag = "MainCamera";
    main->AddComponent<engine::Camera>()->rect = {0, 0, 0, 0};
    auto* controller = main->AddComponent<CameraController>();
    auto* shake = main->AddComponent<CameraShake>();
    // The shake gets the outer object while pan and zoom work on the child, so the two add up
    // instead of overwriting each other's position. The button cameras are not children of it and
    // stay still.
    shake->transCameraVibrate = main;
    engine::Camera* map = CameraAt(e, "CameraZoomMove", 0, 0);
    // The parent stands at the origin, so (0, 0, -10) is the child's position both in the world
    // and under its parent.
    map->gameObject()->SetParent(main);
    // The panel draws over the buy bar.
    buttons.cameraButtonGun1 = CameraAt(e, "CameraBuyBar", MatchLayout::kBuyBarX, 1);
    buttons.cameraButtonGun = CameraAt(e, "CameraButtons", kX, 2);
    controller->cameraZoom = map->gameObject();
    controller->cameraButton = buttons.cameraButtonGun->gameObject();
    controller->vibrateCameraScript = shake;
    return map->gameObject();
}

void BuildMatchHud(engine::Engine& e, GameController& gc, MatchInput& buttons) {
    const float top = 2.1f;
    // Left to right up to the information button (its left edge at 1.35), each number in room for
    // its widest figure (six-digit cash on a gift map, "WAVE 12/12") and shrunk should one be wider.
    gc.labelMap = Label(e, "LabelMap", {kX - 3.85f, top, 0});
    // The number's centre is kX - 3.26 + 0.5 = kX - 2.76, and a room of 0.58 makes it span kX -
    // 3.05 to kX - 2.47, clear of the cash icon's centre at kX - 2.21. Check these sums for the
    // neighbours when moving one entry.
    gc.labelGcoin = IconLabel(e, "Gcoin", "hud/icon_gcoin", {kX - 3.26f, top, 0}, 0.5f, 0.58f);
    gc.labelMoney = IconLabel(e, "Money", "hud/icon_cash", {kX - 2.21f, top, 0}, 0.58f, 0.7f);
    gc.labelHealth = IconLabel(e, "Health", "hud/icon_health", {kX - 1.04f, top, 0}, 0.41f, 0.38f);
    // Centred at kX + 0.61 with a room of 1.2, this ends at kX + 1.21, short of the information
    // button's edge.
    gc.labelWave = IconLabel(e, "Wave", "hud/icon_wave", {kX - 0.24f, top, 0}, 0.85f, 1.2f);
    gc.labelCountTimeNextWave = Label(e, "LabelNextWave", {kX, 1.5f, 0});
    GameObject* backing = Hidden(At(e, "EnemyCounterBacking", {kX + 2.1f, 1.45f, 0}));
    gc.obj_BackgroundTextNumberEnemy = backing;
    // Lies 0.1 nearer to the camera than its backing, so the number is drawn over it.
    gc.tex_NumberEnemyInWave = Label(e, "LabelEnemies", {kX + 2.1f, 1.45f, -0.1f});
    gc.objIconBoat = Hidden(At(e, "BoatIcon", {kX + 1.6f, 1.45f, 0}));
    gc.objectAlarm = Hidden(At(e, "Alarm", {kX - 3.6f, 0, 0}));
    gc.alarmNewWaveEnemy = Hidden(At(e, "AlarmNewWave", {kX, 1.1f, 0}));
    gc.objHand = Hidden(e.CreateObject("Hand"));
    // The animator is on a child, so the hand can be placed by its own object while the animation
    // plays relative to it.
    e.CreateObject("HandPicture", gc.objHand.get())->AddComponent<engine::Animator>();

    // The two lists are matched by index: 0 wave, 1 pause, 2 speed, 3 settings. A new button needs
    // its pictures at the same index in both. For the speed button the pair means 1x and 2x, not
    // on and off.
    auto& d = buttons.hudButtonTextures.texturesOn;
    auto& c = buttons.hudButtonTextures.texturesOff;
    d = {engine::SpriteNamed("hud/wave_on"), engine::SpriteNamed("hud/pause"), engine::SpriteNamed("hud/faster_1x"), engine::SpriteNamed("hud/setting")};
    c = {engine::SpriteNamed("hud/wave_off"), engine::SpriteNamed("hud/pause_off"), engine::SpriteNamed("hud/faster_2x"), engine::SpriteNamed("hud/setting_off")};
    // The buttons start with the pictures of the first list. Each is 0.5 wide and the three of
    // this row stand 0.6 apart, which leaves 0.1 between the areas that take a press.
    buttons.buttonFaster = HudButton(e, "ButtonFaster", {kX + 2.75f, 2.05f, 0}, "hud/faster_1x");
    buttons.buttonPause = HudButton(e, "ButtonPause", {kX + 3.35f, 2.05f, 0}, "hud/pause");
    buttons.buttonSetting = HudButton(e, "ButtonSetting", {kX + 3.95f, 2.05f, 0}, "hud/setting");
    buttons.buttonWave = HudButton(e, "ButtonWave", {kX + 3.95f, 1.4f, 0}, "hud/wave_on");
    Pressable(e, buttons.panelButtons.ButtonShop_, {kX + 2.15f, 2.05f, 0}, {0.5f, 0.5f, 0}, "hud/shop");
    Pressable(e, buttons.panelButtons.showInfo, {kX + 1.6f, 2.05f, 0}, {0.5f, 0.5f, 0}, "hud/info");
    // At z -5 the curtain is in front of the boards at -2 and -3 and covers them too when shown.
    buttons.welcomeClose = Hidden(At(e, "Curtain", {kX, 0, -5}));
    buttons.welcomeClose->AddComponent<engine::SpriteRenderer>()->sprite = engine::SpriteNamed("panel/curtain");
}

void BuildEndGamePanel(engine::Engine& e, GameController& gc) {
    // Title (child 0) holds the row of six buttons (its child 0) and a ribbon hidden on a win
    // (its child 1); the row of five stars is the panel's child 1.
    GameObject* panel = At(e, "PanelEndGame", {kX, 0, -1});
    panel->AddComponent<engine::SpriteRenderer>()->sprite = engine::SpriteNamed("panel/board");
    // Child indexes follow the order of creation, so the title has to be made before the stars,
    // and the button row before the ribbon. Anything new goes after them.
    GameObject* title = At(e, "Title", {kX, 1.0f, -1}, panel);
    // Has no picture yet: the same panel serves a win, a pause and a loss, and the three title
    // pictures are stored in gc at the end.
    title->AddComponent<engine::SpriteRenderer>();
    GameObject* row = At(e, "Buttons", {kX, -1.3f, -1}, title);
    // Two rows of three, wide enough for the longest caption ("Restart Mission") at full size.
    for (int i = 0; i < 6; ++i) {
        // Column is i % 3 and the row changes at 3. Button 4 has column 1, so it stands at kX in
        // the lower row; button 5 stands at kX + 1.95 beside it. With 1.8 by 0.5 buttons this
        // leaves 0.15 between columns and 0.1 between rows.
        const Vector3 at{kX + (static_cast<float>(i % 3) - 1) * 1.95f, i < 3 ? -1.05f : -1.65f, -1};
        GameObject* b = Pressable(e, "Button" + std::to_string(i), at, {1.8f, 0.5f, 0}, "panel/button_wide", row);
        // Tint is created before the caption, which makes it the button's child 0 and the caption
        // child 1.
        At(e, "Tint", b->position(), b)->AddComponent<engine::SpriteRenderer>();
        // The first button's caption follows its name; the others always do the same job.
        engine::Text* caption = Label(e, "Caption", b->position() + Vector3{0, 0.02f, -0.1f}, b);
        caption->text = kFixedCaptions[i];
        caption->fitWidth = 1.6f;
    }
    At(e, "Ribbon", {kX, 1.5f, -1}, title);
    GameObject* stars = At(e, "Stars", {kX, 0.2f, -1}, panel);
    for (int i = 0; i < 5; ++i) {
        // The stars run from kX - 1.2 to kX + 1.2, centred on the panel. Each is switched off by
        // itself, so any number of them can be shown from the left.
        GameObject* star = At(e, "Star" + std::to_string(i), {kX - 1.2f + i * 0.6f, 0.2f, -1}, stars);
        star->AddComponent<engine::SpriteRenderer>()->sprite = engine::SpriteNamed("panel/star");
        star->SetActive(false);
    }
    panel->SetActive(false);
    gc.youLose = panel;
    gc.objNoteRateGame = Hidden(At(e, "NoteRate", {kX, -0.6f, -1}));
    // The win's Gcoin, counted up star by star, with what it counts beside it; under the panel
    // after its title and stars, so it shows and hides with it.
    engine::Text* reward = Label(e, "RewardGcoin", {kX + 0.65f, -0.45f, -1.1f}, panel);
    reward->fitWidth = 0.9f;
    // Caption and icon are children of the number, so switching the number on or off takes all
    // three along.
    Label(e, "RewardCaption", {kX - 0.55f, -0.45f, -1.1f}, reward->gameObject())->text = "Gcoin won";
    At(e, "RewardIcon", {kX + 0.15f, -0.45f, -1.1f}, reward->gameObject())->AddComponent<engine::SpriteRenderer>()->sprite =
        engine::SpriteNamed("hud/icon_gcoin");
    // Hidden apart from the panel, so opening the panel for a pause or a loss does not bring it
    // up. A win has to switch it on as well.
    reward->gameObject()->SetActive(false);
    gc.tex_GCoin = reward;
    gc.availableGetMoney = e.CreateObject("GetMoneyHighlight")->AddComponent<engine::Animator>();
    gc.spriteWin = engine::SpriteNamed("panel/title_win");
    gc.spritePause = engine::SpriteNamed("panel/title_pause");
    gc.spriteYouLose = engine::SpriteNamed("panel/title_lose");
}

namespace {

// A caption that shrinks to fit its holder.
engine::Text* FitLabel(engine::Engine& e, const std::string& name, const Vector3& position, GameObject* parent,
                       const std::string& text, float fitWidth) {
    engine::Text* label = Label(e, name, position, parent);
    label->text = text;
    label->fitWidth = fitWidth;
    return label;
}

// The button is 0.9 wide and its caption gets 0.8, leaving 0.05 on each side. The caption is a
// child, yet its position is computed in world coordinates like the rest.
GameObject* PanelButton(engine::Engine& e, const std::string& name, const Vector3& position, GameObject* parent,
                        const std::string& caption, std::function<void()> onClick) {
    GameObject* button = Pressable(e, name, position, {0.9f, 0.5f, 0}, "panel/button", parent);
    FitLabel(e, "Caption", position + Vector3{0, 0, -0.1f}, button, caption, 0.8f);
    button->AddComponent<engine::Button>()->AddListener(std::move(onClick));
    return button;
}

// Fills kindNameTexts and weaponIcons in kind order, so kind k is at index k - 1 in both. Rows go
// down by 0.5: kind 1 is at y 1.25 and kind 3 at 0.25.
void BuildKindRows(engine::Engine& e, UpgradePanel& panel, GameObject* board, float z) {
    GameObject* rows = At(e, "KindButtons", {kX - 2.3f, 0, z}, board);
    panel.kindButtonsParent = rows;
    // The listeners keep this reference instead of a plain pointer because it tests false once the
    // panel is gone; each of them checks it before use.
    engine::Ref<UpgradePanel> self(&panel);
    for (int k = 1; k <= kGunKinds; ++k) {
        const Vector3 at{kX - 2.3f, 1.25f - 0.5f * static_cast<float>(k - 1), z};
        GameObject* row = Pressable(e, "Kind" + std::to_string(k), at, {1.7f, 0.44f, 0}, "shop/kind_row", rows);
        panel.kindNameTexts.push_back(FitLabel(e, "Name", at + Vector3{0, 0, -0.05f}, row, "", 1.5f));
        row->AddComponent<engine::Button>()->AddListener([self, k] {
            if (!self) return;
            // The click sound belongs to the information board, so it is skipped when there is no
            // such board; the choice still goes through.
            if (InfoBoard::instance) InfoBoard::instance->PlayClick();
            self->ChooseKind(k);
        });
        // Its picture's square stands clear of the name above it and the figures below.
        GameObject* icon = At(e, "Icon" + std::to_string(k), {kX + 0.1f, 0.9f, z}, board);
        icon->SetLocalScale({0.8f, 0.8f, 1});
        icon->AddComponent<engine::SpriteRenderer>()->sprite = engine::SpriteNamed("gun/" + std::to_string(k) + "/barrel0");
        panel.weaponIcons.push_back(icon);
    }
    // Child 0 of the rows is the button of kind 1, the only thing created there first, so the
    // marker starts on that kind, slightly in front of it. This has to come after the loop.
    GameObject* marker = At(e, "ChooseMarker", {kX - 2.3f, 1.25f, z - 0.05f}, rows->GetChild(0));
    marker->AddComponent<engine::SpriteRenderer>()->sprite = engine::SpriteNamed("shop/kind_marker");
    panel.chooseMarker = marker;
}

}  // namespace

// The board lies at z -2 and its contents at -2.1, in front of the end panel at -1 and behind the
// enemy board at -3. Its own collider covers its full size, so presses beside the buttons land on
// the board.
void BuildUpgradePanel(engine::Engine& e) {
    constexpr float z = -2.1f;
    GameObject* board = Pressable(e, "UpgradeUI", {kX, 0, -2}, {6.4f, 4.3f, 0}, "shop/board");
    auto* panel = board->AddComponent<UpgradePanel>();
    FitLabel(e, "Title", {kX, 1.88f, z}, board, "UPGRADE", 2.0f);
    BuildKindRows(e, *panel, board, z);
    // Level 0 has a badge too, so the sprite array needs kMaxLevel + 1 entries.
    for (int level = 0; level <= UpgradePanel::kMaxLevel; ++level)
        panel->levelBadgeSprites[static_cast<std::size_t>(level)] = engine::SpriteNamed("upgrade/badge" + std::to_string(level));
    GameObject* badge = At(e, "LevelBadge", {kX + 1.7f, 0.9f, z}, board);
    panel->levelBadge = badge->AddComponent<engine::SpriteRenderer>();
    // The first line stands above the gun's picture and the others below it. The loop runs over
    // statTexts, so this list must have at least as many heights as that array has entries.
    const float statY[] = {1.45f, 0.35f, -0.1f, -0.55f};
    for (std::size_t i = 0; i < panel->statTexts.size(); ++i)
        panel->statTexts[i] = FitLabel(e, "Stat" + std::to_string(i + 1), {kX + 0.9f, statY[i], z}, board, "", 3.6f);
    engine::Ref<UpgradePanel> self(panel);
    FitLabel(e, "PriceCaption", {kX - 0.2f, -1.2f, z}, board, "GCOIN", 0.8f);
    GameObject* buy = Pressable(e, "Button_UpgradeGun", {kX + 0.9f, -1.2f, z}, {1.1f, 0.4f, 0}, "shop/buy", board);
    panel->buyButtonImage = buy->GetComponent<engine::SpriteRenderer>();
    panel->textGcoin = FitLabel(e, "Price", {kX + 0.9f, -1.2f, z - 0.05f}, buy, "", 0.95f);
    buy->AddComponent<engine::Button>()->AddListener([self] {
        if (self) self->BuyUpgrade();
    });
    // No MatchInput is passed in, so the name comes from a default PanelButtons; it matches the
    // information button of the top row as long as MatchInput keeps the defaults. The board is
    // looked up at the press, which leaves the two boards free to be built in either order.
    PanelButton(e, PanelButtons{}.showInfo, {kX + 2.35f, -1.15f, z}, board, "Enemies", [] {
        if (InfoBoard::instance) InfoBoard::instance->ShowBoardInformation();
    });
    PanelButton(e, "Button_CloseUpgrade", {kX + 2.35f, -1.75f, z}, board, "Close", [self] {
        if (self) self->OnClickClose();
    });
    board->SetActive(false);
}

// Lies in front of the upgrade board because it can be opened from there while that one is
// showing.
void BuildInfoBoard(engine::Engine& e) {
    constexpr float z = -3.1f;
    GameObject* board = Pressable(e, "BoardInformation", {kX, 0, -3}, {6.4f, 4.3f, 0}, "shop/board");
    auto* info = board->AddComponent<InfoBoard>();
    info->clipClickDown = engine::ClipNamed("sfx/button");
    FitLabel(e, "Title", {kX, 1.88f, z}, board, "ENEMIES", 2.0f);
    engine::Ref<InfoBoard> self(info);
    for (int k = 1; k <= static_cast<int>(KindNames::enemyNames.size()); ++k) {
        // Six rows to a column, filled downwards. Kind 8 gives 7 / 6 = 1 and 7 % 6 = 1, so it
        // stands in the second column and second row, at (kX - 1.25, 0.75). The division must stay
        // in whole numbers, before the cast, or the columns would slant.
        const Vector3 at{kX - 2.45f + 1.2f * static_cast<float>((k - 1) / 6), 1.25f - 0.5f * static_cast<float>((k - 1) % 6), z};
        GameObject* row = Pressable(e, "Enemy" + std::to_string(k), at, {1.15f, 0.44f, 0}, "shop/enemy_row", board);
        info->enemyNameTexts.push_back(FitLabel(e, "Name", at + Vector3{0, 0, -0.05f}, row, "", 1.05f));
        row->AddComponent<engine::Button>()->AddListener([self, k] {
            if (!self) return;
            self->PlayClick();
            self->ChooseEnemy(k);
        });
        if (k == 1) info->firstEnemyButton = row;
    }
    // Hangs under the first enemy's button, so it can only be made after the loop has set
    // firstEnemyButton.
    GameObject* marker = At(e, "ChooseEnemyMarker", {}, info->firstEnemyButton.get());
    marker->AddComponent<engine::SpriteRenderer>()->sprite = engine::SpriteNamed("shop/enemy_marker");
    info->chooseMarker = marker;
    info->enemyPicture = At(e, "EnemyPicture", {kX + 1.85f, 0.95f, z}, board)->AddComponent<engine::SpriteRenderer>();
    // One height per entry of statTexts, as on the upgrade board.
    const float statY[] = {0.2f, -0.2f, -0.6f, -1.0f};
    for (std::size_t i = 0; i < info->statTexts.size(); ++i)
        info->statTexts[i] = FitLabel(e, "Stat" + std::to_string(i + 1), {kX + 1.85f, statY[i], z}, board, "", 2.2f);
    PanelButton(e, "Button_CloseInfo", {kX + 2.35f, -1.75f, z}, board, "Close", [self] {
        if (self) {
            self->PlayClick();
            self->OnClickClose();
        }
    });
    board->SetActive(false);
}

// Fills several lists of MatchInput that are matched by index, slot k at k - 1. Apart from the
// prices they are appended to and not cleared, so this is meant to run once for a given
// MatchInput.
void BuildBuyBar(engine::Engine& e, GameController& gc, MatchInput& buttons, const GunContent& guns,
                 const ItemContent& items) {
    const GunBuyBarData& bar = guns.buyBar;
    buttons.gunPrices.assign(bar.gunPrices.begin(), bar.gunPrices.end());
    buttons.mapUnlockBomb = bar.mapUnlockBomb;
    buttons.time100Bomb = bar.time100Bomb;
    buttons.time100AirStrike = bar.time100AirStrike;
    buttons.objectGunParent = e.CreateObject("FireCreackerParent");
    // Centres the row on the buy bar: with 8 slots the first stands 3.5 spacings left of the
    // middle. The spacing is multiplied in before halving, which keeps the half.
    const float first = MatchLayout::kBuyBarX - MatchLayout::kSlotSpacing * (MatchLayout::kSlots - 1) / 2;
    std::vector<GameObject*> slots;
    for (int k = 1; k <= MatchLayout::kSlots; ++k) {
        const float x = first + MatchLayout::kSlotSpacing * static_cast<float>(k - 1);
        const Vector3 at{x, MatchLayout::kBuyBarY, 0};
        GameObject* slot = At(e, "Button_BuyFireCreacker" + std::to_string(k), at);
        slot->AddComponent<engine::SpriteRenderer>()->sprite = engine::SpriteNamed("buybar/slot" + std::to_string(k));
        slots.push_back(slot);
        // Slots 1 and 2 and the air strike are always open; slots 3..7 open with map progress and
        // keep a lock until then.
        if (k <= 2 || k == MatchLayout::kSlots) {
            slot->AddComponent<engine::RayCollider>()->size = {0.68f, 0.86f, 0};
        } else {
            // A locked slot gets no collider, so it cannot be pressed; opening it has to supply
            // one besides removing the lock.
            At(e, "Lock", at + Vector3{0, 0, -0.1f}, slot)->AddComponent<engine::SpriteRenderer>()->sprite =
                engine::SpriteNamed("buybar/lock");
        }
        // The last slot, the air strike, is never locked and stays out of this list.
        if (k < MatchLayout::kSlots) buttons.objectOpenBuyGun.push_back(slot);
        // The ghost appears on the map under the finger: the same screen point in the map's world.
        const Vector3 place = at - Vector3{MatchLayout::kBuyBarX, 0, 0};
        buttons.positionBuyGun.push_back(At(e, "SlotPlace" + std::to_string(k), place));
        // The slots after the guns hold the items; their templates are added below the loop, and
        // they get no entry in gc.buyButtons.
        if (k > kGunKinds) continue;
        buttons.gunObjectsStart.push_back(BuildPlacementTemplate(guns.kind(k), guns));
        // Over the lock, and not under the slot: opening a slot removes everything under it.
        engine::Text* price = PlateLabel(e, "Price" + std::to_string(k), at);
        gc.buyButtons.push_back({slot, price->gameObject(), bar.gunPrices[static_cast<std::size_t>(k - 1)]});
    }
    // The hand is passed on as it is now, so gc.objHand must be set before this. The front of the
    // list is slot 1, which exists once the loop has run.
    if (CameraController::instance) {
        CameraController::instance->objHand = gc.objHand;
        CameraController::instance->buttonFireNormal = buttons.objectOpenBuyGun.front();
    }
    // These two must follow all the guns, bomb first: their indexes kGunKinds and kGunKinds + 1
    // have to match their slots.
    buttons.gunObjectsStart.push_back(BuildTimeBombTemplate(items.timeBomb));
    buttons.gunObjectsStart.push_back(BuildAirStrikeTemplate(items.airStrike, "PhaoMayBay"));
    // Moves just the item templates to their places on the map; the gun templates stay where they
    // were built. It needs a template for every slot, so kSlots has to equal kGunKinds + 2.
    for (std::size_t i = kGunKinds; i < slots.size(); ++i)
        buttons.gunObjectsStart[i]->SetPosition(buttons.positionBuyGun[i]->position());
    // A renderer set earlier is kept. Otherwise the slot's own picture is used: index 6 is the
    // bomb's slot and 7 the air strike's, so adding a gun kind would shift both numbers.
    if (!buttons.textureButtonBomb) buttons.textureButtonBomb = slots[6]->GetComponent<engine::SpriteRenderer>();
    if (!buttons.textureButtonFly) buttons.textureButtonFly = slots[7]->GetComponent<engine::SpriteRenderer>();
    BuildItemCardLabels(e, buttons, slots[6]->position(), slots[7]->position());
}
