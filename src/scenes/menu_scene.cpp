/*
 * Builds the menu scene, the message services it shares and the loading screen by creating engine
 * objects, placing them and handing references to their components. Small helpers at the top make
 * an object, give it a picture, a press area or a caption, and the larger builders combine them.
 * BoardPoint is the one source of map positions: the map buttons, the bonus places and the scroll
 * limits are computed from it, so they move together when it changes. BuildMenuScene runs the
 * builders in dependency order: the panel before its boards, the boards before the swipe, and the
 * target marker before the map board that refers to it.
 */
#include "scenes/menu_scene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "audio/menu_sound.h"
#include "gameplay_ui/event_dispatcher.h"
#include "gameplay_ui/mission_line.h"
#include "menu/board_swipe.h"
#include "menu/free_video_button.h"
#include "menu/gift_code_popup.h"
#include "menu/loading_scene.h"
#include "menu/map_board.h"
#include "menu/map_select_panel_hooks.h"
#include "menu/menu_canvas.h"
#include "menu/menu_controller.h"
#include "platform/audio_source.h"
#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/canvas_group.h"
#include "platform/clip_animator.h"
#include "platform/drawing_components.h"
#include "platform/fling_body.h"
#include "platform/ray_collider.h"
#include "platform/text_field.h"
#include "platform/ui_button.h"
#include "rewards/gift_codes.h"
#include "scenes/reward_popups.h"
#include "scenes/shop_panel.h"
#include "scenes/social_panels.h"
#include "services/ads.h"

using engine::GameObject;
using engine::SpriteNamed;
using engine::Vector3;

namespace {

// The map numbers run from 1 to 37 with both ends included, so loops over them start at 1 and use
// <=.
constexpr int kMaps = 37;
// Half the visible height in units: the camera shows y from -2.4 to 2.4.
constexpr float kViewHalfHeight = 2.4f;
// Slightly more than the 4.8 units of screen height, so what the panel shows on screen when open
// lies below the bottom edge when closed. The difficulty buttons, for instance, reach up to 1.95 +
// 0.23 = 2.18, which becomes -2.72, under the edge at -2.4.
constexpr float kPanelClosedY = -4.9f;
constexpr float kPanelOpenSeconds = 0.5f;
constexpr float kPanelCloseSeconds = 0.4f;
constexpr float kBoardY = 0.05f;
// Halfway between the first and last map: BoardPoint gives x = -3.6 for map 1 and 30.6 for map 37,
// and (-3.6 + 30.6) / 2 = 13.5. A change of spacing or map count has to be carried over here by
// hand.
constexpr float kBoardCentreX = 13.5f;  // the middle of the board art, from the board's origin
// The canvas's column of buttons stands at the right of the screen on a rail of its own that hides the
// board under it; the title stands in the room to its left.
constexpr float kColumnX = 3.41f;
constexpr float kTitleX = -0.85f;
// The looks and the name arrays below are parallel: index 0, 1 or 2 picks the same difficulty in
// each of them, and the builders use that index for the controller's and the map board's arrays as
// well. The looks also form part of sprite names such as "menu/board_hard".
constexpr const char* kLooks[] = {"normal", "hard", "veryhard"};
constexpr const char* kBoardNames[] = {"mapNormal", "mapHard", "mapVeryHard"};
constexpr const char* kBoardParentNames[] = {"MapNormal", "MapHard", "MapVeryHard"};
constexpr const char* kDifficultyButtonNames[] = {"BtnNormal", "BtnHard", "BtnVeryHard"};
// The first highest open map each bonus place is for: the box stands on the road after that map.
constexpr int kBonusPlaceMaps[] = {1, 5, 8, 10, 12, 16, 21, 24, 27, 30};

// Sorting of the menu's layers, back to front.
enum Layer { kBackdrop, kTitle, kPanelBack, kBoard, kMapButton, kStars, kNumber, kMarker, kSwitch, kPopup, kPopupButton };

// The position is relative to the parent; without a parent the object is a root and the position
// counts from the world origin.
GameObject* At(engine::Engine& e, const std::string& name, const Vector3& local, GameObject* parent = nullptr) {
    GameObject* o = e.CreateObject(name, parent);
    o->SetLocalPosition(local);
    return o;
}

// An empty sprite name leaves the renderer without a picture, for objects that are to receive one
// later, as "Stars" in MapButton does.
engine::SpriteRenderer* Picture(GameObject* o, const std::string& sprite, int order) {
    auto* renderer = o->AddComponent<engine::SpriteRenderer>();
    if (!sprite.empty()) renderer->sprite = SpriteNamed(sprite);
    renderer->sortingOrder = order;
    return renderer;
}

// The press area is given by the caller and isn't taken from the picture, so a change of art size
// needs its own change here.
engine::RayCollider* Tappable(GameObject* o, float width, float height) {
    auto* collider = o->AddComponent<engine::RayCollider>();
    collider->size = {width, height, 0};
    return collider;
}

// The caption is an object of its own under the parent, so it moves and hides with it. An empty
// text is fine for labels filled in later.
engine::Text* Caption(engine::Engine& e, const std::string& name, const Vector3& local, GameObject* parent,
                      const std::string& text, float fitWidth, int order) {
    auto* t = At(e, name, local, parent)->AddComponent<engine::Text>();
    t->text = text;
    t->fitWidth = fitWidth;
    t->sortingOrder = order;
    return t;
}

// The keys set x and z to 0 along with y, so the clip suits an object that rests at x = 0 and z =
// 0, as the map panel does.
engine::AnimationClip Slide(const std::string& name, float seconds, float fromY, float toY) {
    engine::AnimationClip clip;
    clip.name = name;
    clip.length = seconds;
    clip.positionKeys = {{0, {0, fromY, 0}}, {seconds, {0, toY, 0}}};
    return clip;
}

// The scale peaks at half time and is back at 1 on the last key, so a looping clip repeats without
// a jump. "Bob", with 0.8 seconds and a peak of 1.15, is largest at 0.4 seconds.
engine::AnimationClip Pulse(const std::string& name, float seconds, float peak, bool loop) {
    engine::AnimationClip clip;
    clip.name = name;
    clip.length = seconds;
    clip.loop = loop;
    clip.scaleKeys = {{0, {1, 1, 1}}, {seconds / 2, {peak, peak, 1}}, {seconds, {1, 1, 1}}};
    return clip;
}

// The panel opens on "isSelectMap" and closes on "isClose"; its clips call the hooks.
engine::ClipAnimator* PanelAnimator(GameObject* panel) {
    auto* animator = panel->AddComponent<engine::ClipAnimator>();
    engine::AnimationClip open = Slide("Open", kPanelOpenSeconds, kPanelClosedY, 0);
    // The second event falls at 0.5 * 0.8 = 0.4 seconds, a little before the panel comes to rest.
    // Event names are plain strings that the compiler can't check, so the odd spelling has to stay
    // the same on both sides.
    open.events = {{0, "OnPopUp"}, {kPanelOpenSeconds * 0.8f, "ShowButtonCOntrol"}};
    open.endEvent = "FinishAnimationSelectMap";
    engine::AnimationClip close = Slide("Close", kPanelCloseSeconds, 0, kPanelClosedY);
    close.events = {{0, "OffPopup"}};
    close.endEvent = "WhenCloseLoadScenePlay";
    animator->clips = {open, close};
    animator->transitions = {{"isSelectMap", 1, "Open"}, {"isClose", 1, "Close"}};
    panel->AddComponent<MapSelectPanelHooks>();
    return animator;
}

// The object's name is the bare map number, "1" to "37". A button starts in its locked state: lock
// picture, collider switched off and star holder hidden, so it takes no press until its collider
// is enabled.
GameObject* MapButton(engine::Engine& e, GameObject* board, int map) {
    GameObject* button = At(e, std::to_string(map), BoardPoint(map), board);
    Picture(button, "menu/map_lock", kMapButton);
    Tappable(button, 0.62f, 0.62f)->enabled = false;
    // One layer above the holder's picture, since both stand at the same spot: the stars would
    // otherwise compete with "menu/stars_0" for the front.
    Picture(At(e, "Stars", {0, -0.42f, 0}, button), "", kStars + 1);
    GameObject* holder = At(e, "StarHolder", {0, -0.42f, 0}, button);
    Picture(holder, "menu/stars_0", kStars);
    holder->SetActive(false);
    Caption(e, "Number", {0, 0.02f, 0}, button, std::to_string(map), 0.5f, kNumber);
    return button;
}

// An axis-aligned rectangle in board coordinates. The comparisons are strict, so boxes that merely
// share an edge don't overlap.
struct Box {
    float left, bottom, right, top;
    bool Overlaps(const Box& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
};

// Both below and above are positive distances from y, which lets a box reach further down than up,
// as a map button with stars under it needs.
Box Around(float x, float y, float halfWidth, float below, float above) { return {x - halfWidth, y - below, x + halfWidth, y + above}; }

// Whether a bonus box there stays on the board and clear of the maps near it, their stars, and
// the place above maps k and k + 1 where the target marker stands while one of them is the target.
bool BonusBoxFits(const Vector3& at, int k) {
    // The box is tested at 0.68 square, a little more than its 0.62 press area, which leaves a
    // narrow margin around it.
    const Box box = Around(at.x, at.y, 0.34f, 0.34f, 0.34f);
    // With the half height of 0.34 this allows centres from y = -1.16 to 1.06. The x position
    // isn't limited here; the search in BonusPlace bounds it.
    if (box.bottom < -1.5f || box.top > 1.4f) return false;
    // The range is clamped so that BoardPoint is asked for real maps only: k = 1 checks maps 1 to
    // 4. It is wide enough because BonusPlace moves at most 1.0 sideways from the middle, so a
    // collision needs a map within 1.0 + 0.34 + 0.44 = 1.78 of it, while maps k - 3 and k + 4 are
    // 3.325 away. A wider search or tighter map spacing would call for a new look at this range.
    for (int j = std::max(1, k - 2); j <= std::min(kMaps, k + 3); ++j) {
        const Vector3 m = BoardPoint(j);
        // The map's area reaches further down (0.55) than up (0.37) because its stars hang 0.42
        // below its centre.
        if (box.Overlaps(Around(m.x, m.y, 0.44f, 0.55f, 0.37f))) return false;
        if ((j == k || j == k + 1) && box.Overlaps(Around(m.x, m.y, 0.22f, 0, 0.95f))) return false;
    }
    return true;
}

// Near the road after map k: the free spot nearest the middle between maps k and k + 1.
Vector3 BonusPlace(int k) {
    const Vector3 mid = Vector3::Lerp(BoardPoint(k), BoardPoint(k + 1), 0.5f);
    // If no grid point fits, the middle itself is returned, even though it may cover a map.
    Vector3 best = mid;
    float bestDistance = 1e9f;
    // Tries a grid in steps of 0.1: x runs from 1.0 left to 1.0 right of the middle, while y is
    // counted from the board's centre line, not from the middle. For k = 1 the middle is about
    // (-3.125, 0.274) and the result is (-2.725, -0.4): one step further left the box would touch
    // map 1, one step higher it would touch map 2.
    for (int dx = -10; dx <= 10; ++dx)
        for (int dy = -15; dy <= 15; ++dy) {
            const Vector3 p{mid.x + 0.1f * static_cast<float>(dx), 0.1f * static_cast<float>(dy), 0};
            const float d = Vector3::Distance2D(p, mid);
            // The cheap distance test comes first, so the overlap test runs just for points that
            // would improve the result. On equal distances the earlier point wins, which keeps the
            // result the same on each run.
            if (d < bestDistance && BonusBoxFits(p, k)) {
                best = p;
                bestDistance = d;
            }
        }
    return best;
}

// What BuildBoards made, for the swipe and the map board to refer to. The arrays are indexed by
// difficulty; content is the object that scrolls and has the boards and bonus places beneath it.
struct Boards {
    GameObject* content;
    std::array<GameObject*, 3> boards{}, parents{}, bonus{};
    GameObject* bonusPlaces;
};

Boards BuildBoards(engine::Engine& e, GameObject* panel) {
    Boards b{};
    b.content = At(e, "SelectMap", {0, kBoardY, 0}, panel);
    // The body sits on the common parent, so one drag moves the three boards and the bonus places
    // together and they keep the same scroll position.
    b.content->AddComponent<engine::FlingBody>()->linearDamping = 3;
    for (std::size_t d = 0; d < 3; ++d) {
        // The three boards lie on top of one another at the same origin, and each parent groups
        // one difficulty's art, map buttons and bonus box so that they can be shown or hidden as
        // one.
        b.parents[d] = At(e, kBoardParentNames[d], {}, b.content);
        Picture(At(e, "Board", {kBoardCentreX, 0, 0}, b.parents[d]), std::string("menu/board_") + kLooks[d], kBoard);
        b.boards[d] = At(e, kBoardNames[d], {}, b.parents[d]);
        for (int map = 1; map <= kMaps; ++map) MapButton(e, b.boards[d], map);
        b.bonus[d] = At(e, "MapBonus", {}, b.parents[d]);
        Picture(b.bonus[d], "menu/map_bonus", kMapButton);
        Tappable(b.bonus[d], 0.62f, 0.62f);
        b.bonus[d]->SetActive(false);
    }
    b.bonusPlaces = At(e, "ParentPos", {}, b.content);
    // The places hang under the same content as the boards, with no offset between them, so
    // BonusPlace's board coordinates can be used unchanged. The loop's 10 has to match the length
    // of kBonusPlaceMaps.
    for (int place = 0; place < 10; ++place) At(e, "Pos" + std::to_string(place), BonusPlace(kBonusPlaceMaps[place]), b.bonusPlaces);
    return b;
}

// The board is dragged between soft limits that show map 1 and map 37 at the screen edges.
void BuildSwipe(engine::Engine& e, GameObject* panel, GameObject* content) {
    auto* swipe = At(e, "SwipeMap", {}, panel)->AddComponent<BoardSwipe>();
    swipe->selectMapObject = content->GetComponent<engine::FlingBody>();
    swipe->force = 0.9f;
    // The scroll span is 30.6 - (-3.6) = 34.2, so low is -34.2: with the content there, map 37
    // stands at x = -3.6, where map 1 stands when the content is at 0.
    const float low = -(BoardPoint(kMaps).x - BoardPoint(1).x);
    swipe->posMoveLeft = At(e, "MoveLeft", {low, 0, 0}, panel);
    swipe->posMoveRight = At(e, "MoveRight", {0, 0, 0}, panel);
    // The anchors lie 1.5 beyond the soft limits, at -35.7 and 1.5. The four markers are children
    // of the panel like the content itself, so their x values compare directly with its local x.
    swipe->posAnchorLeft = At(e, "AnchorLeft", {low - 1.5f, 0, 0}, panel);
    swipe->posAnchorRight = At(e, "AnchorRight", {1.5f, 0, 0}, panel);
}

MenuController* BuildDifficultySwitch(engine::Engine& e, GameObject* panel) {
    GameObject* holder = At(e, "BtnChooseLevelMap", {}, panel);
    // The controller lives on a root object rather than under the panel, so it doesn't move or
    // hide with it.
    auto* controller = e.CreateObject("ButtonSceneBegin")->AddComponent<MenuController>();
    GameObject* marker = At(e, "BtnLeveChoosing", {}, holder);
    Picture(marker, "menu/level_choosing", kSwitch);
    controller->objBtnLevelChoosing = marker;
    for (std::size_t d = 0; d < 3; ++d) {
        // The buttons stand at x = -3.4, -2.1 and -0.8. At 1.2 wide and 1.3 apart, their press
        // areas leave a gap of 0.1.
        GameObject* button = At(e, kDifficultyButtonNames[d], {-3.4f + static_cast<float>(d) * 1.3f, 1.95f, 0}, holder);
        Picture(button, std::string("menu/btn_") + kLooks[d], kSwitch);
        Tappable(button, 1.2f, 0.46f);
        controller->difficultyButtons[d] = button;
        controller->spritesDifficulty[d] = SpriteNamed(std::string("menu/btn_") + kLooks[d]);
        controller->spritesDifficultyChosen[d] = SpriteNamed(std::string("menu/btn_") + kLooks[d] + "_chosen");
    }
    controller->spriteDifficultyLock = SpriteNamed("menu/btn_lock");
    return controller;
}

void BuildMapBoard(engine::Engine& e, const Boards& b, GameObject* targetMarker) {
    GameObject* o = e.CreateObject("ControllerSeneBegin");
    // Kept inactive while its fields are filled, so the component first becomes active with its
    // references in place. The SetActive(true) at the end has to stay last.
    o->SetActive(false);
    auto* board = o->AddComponent<MapBoard>();
    for (std::size_t d = 0; d < 3; ++d) {
        board->boards[d] = b.boards[d];
        board->boardParents[d] = b.parents[d];
        board->bonusButtons[d] = b.bonus[d];
        board->spritesMapFinish[d] = SpriteNamed(std::string("menu/map_open_") + kLooks[d]);
    }
    board->objParentPos = b.bonusPlaces;
    board->objectTarget = targetMarker->GetComponent<engine::ClipAnimator>();
    board->spriteMapTarget = SpriteNamed("menu/map_target");
    // Index k holds the picture for k + 1 stars, "menu/stars_1" to "menu/stars_5"; the picture for
    // no stars is the one on the map button's holder.
    for (std::size_t k = 0; k < 5; ++k) board->spriteStar[k] = SpriteNamed("menu/stars_" + std::to_string(k + 1));
    board->positionDisplayTarget = At(e, "PositionDisplayTarget", {-1.5f, 0, 0});
    board->faceTemplate = BuildFaceTemplate(e);
    o->SetActive(true);
}

GameObject* Marker(engine::Engine& e, const std::string& name, const std::string& sprite, const engine::AnimationClip& clip,
                   const char* parameter) {
    GameObject* o = e.CreateObject(name);
    Picture(o, sprite, kMarker);
    auto* animator = o->AddComponent<engine::ClipAnimator>();
    animator->clips = {clip};
    // A null parameter leaves the animator without a transition, and the caller then has to start
    // the clip with Play, as BuildMenuScene does for "Bob".
    if (parameter) animator->transitions = {{parameter, 1, clip.name}};
    return o;
}

void BuildMenuSound(engine::Engine& e) {
    GameObject* o = e.CreateObject("SoundSceneBegin");
    auto* sound = o->AddComponent<MenuSound>();
    sound->sourceSingle = e.CreateObject("Single", o)->AddComponent<engine::AudioSource>();
    // Music has a source of its own because looping is set on the source; single sounds on a
    // shared one would repeat as well.
    auto* music = e.CreateObject("Music", o)->AddComponent<engine::AudioSource>();
    music->loop = true;
    sound->sourceMusic = music;
    sound->clipCoin = engine::ClipNamed("sfx/gcoin_win");
    sound->clipItem = engine::ClipNamed("sfx/buy_gun");
    sound->clipMusic = {engine::ClipNamed("music/match1", 60)};
}

// A canvas button: its picture carries its words.
engine::Button* CanvasButton(engine::Engine& e, const std::string& name, const Vector3& local, GameObject* parent,
                             const std::string& sprite, float width, float height) {
    GameObject* o = At(e, name, local, parent);
    o->AddComponent<engine::Image>()->sprite = SpriteNamed(sprite);
    Tappable(o, width, height);
    return o->AddComponent<engine::Button>();
}

// The gift-code popup: a dim that takes every press, and the body with the code field, the
// notice, "get code", confirm and close.
GameObject* BuildGiftCodePopup(engine::Engine& e, GameObject* canvas) {
    GameObject* popup = At(e, "GiftCodeManager", {0, 0, -1}, canvas);
    // Hidden before its components are added, and returned hidden; the "btnGiftCode" button opens
    // it through Show.
    popup->SetActive(false);
    auto* codes = popup->AddComponent<GiftCodes>();
    auto* view = popup->AddComponent<GiftCodePopup>();
    view->codes = codes;
    // At 8.54 x 4.8 the dim covers the whole view. It lies 0.1 behind "Content" in z, which leaves
    // the popup's own buttons in front of it.
    CanvasButton(e, "btnGiftCodeBack", {}, popup, "ads/dim", 8.54f, 4.8f);
    GameObject* content = At(e, "Content", {0, 0, -0.1f}, popup);
    content->AddComponent<engine::Image>()->sprite = SpriteNamed("gift/popup");
    view->content = content;
    Caption(e, "Title", {0, 1.05f, -0.1f}, content, "GIFT CODE", 3.0f, 0);
    GameObject* field = At(e, "btnInputField", {0, 0.35f, -0.1f}, content);
    field->AddComponent<engine::Image>()->sprite = SpriteNamed("gift/field");
    Tappable(field, 3.8f, 0.56f);
    field->AddComponent<engine::Button>();
    auto* input = field->AddComponent<engine::TextField>();
    input->placeholder = "Tap to type your code";
    input->characterLimit = 24;
    input->label = Caption(e, "Text", {0, 0, -0.1f}, field, "", 3.5f, 0);
    view->input = input;
    view->txtGift = Caption(e, "txtGift", {0, -0.3f, -0.1f}, content, "", 4.4f, 0);
    view->txtGift->color = {1.0f, 0.84f, 0.25f, 1};
    auto* getCode = CanvasButton(e, "btnGetCode", {-1.1f, -0.95f, -0.1f}, content, "gift/get_code", 1.8f, 0.6f);
    // The listener holds a Ref and tests it at the press, so a press after the component is gone
    // does nothing. Confirm and close get no listener here; they are handed to the view.
    getCode->AddListener([codes = engine::Ref<GiftCodes>(codes)] {
        if (codes) codes->GetGiftCode();
    });
    view->btnConfirm = CanvasButton(e, "btnConfirm", {1.1f, -0.95f, -0.1f}, content, "gift/confirm", 1.8f, 0.6f);
    view->btnCancel = CanvasButton(e, "btnClose", {2.4f, 1.28f, -0.1f}, content, "ads/close", 0.56f, 0.56f);
    return popup;
}

// The maker's other games and sharing, under "FREE COIN" (rating is in the settings popup).
void BuildStoreButtons(engine::Engine& e, GameObject* controls) {
    // pages and sprites are matched by index, so a new page needs an entry in both.
    const std::pair<const char*, void (Ads::*)()> pages[] = {{"btnMoreGames", &Ads::MoreGame}, {"btnShare", &Ads::ShareApp}};
    const char* sprites[] = {"menu/btn_more_games", "menu/btn_share"};
    for (std::size_t i = 0; i < std::size(pages); ++i) {
        // The two buttons are centred at 3.03 and 3.79, with 0.04 between them, and together span
        // about the width of the 1.5 wide button above.
        const float x = kColumnX - 0.38f + 0.76f * static_cast<float>(i);
        CanvasButton(e, pages[i].first, {x, 0.26f, 0}, controls, sprites[i], 0.72f, 0.4f)
            ->AddListener([page = pages[i].second] {
                if (Ads::instance) (Ads::instance.get()->*page)();
            });
    }
}

// The free-coin button under "GIFT CODE" and its question popup over a dim that takes every press.
void BuildFreeVideo(engine::Engine& e, GameObject* canvas, GameObject* controls) {
    GameObject* holder = At(e, "FreeVideo", {}, canvas);
    auto* freeVideo = holder->AddComponent<FreeVideoButton>();
    freeVideo->btnVideo = CanvasButton(e, "btnFreeVideo", {kColumnX, 0.72f, 0}, controls, "menu/btn_free_video", 1.5f, 0.42f);
    freeVideo->txtCountVideo = Caption(e, "txtCountVideo", {0.12f, 0, -0.05f}, freeVideo->btnVideo->gameObject(), "", 1.05f, 0);
    // The popup is separate from the holder that carries FreeVideoButton, so hiding it leaves that
    // component's object active.
    GameObject* popup = At(e, "UIWatchVideo", {0, 0, -1}, canvas);
    popup->SetActive(false);
    CanvasButton(e, "btnWatchVideoBack", {}, popup, "ads/dim", 8.54f, 4.8f);
    GameObject* panel = At(e, "Content", {0, 0, -0.1f}, popup);
    panel->AddComponent<engine::Image>()->sprite = SpriteNamed("menu/quit_panel");
    // The amount is plain text and isn't passed to the component, so it has to be kept in step by
    // hand with the reward that is paid.
    Caption(e, "Question", {0, 0.45f, -0.1f}, panel, "Watch a video for 200 Gcoin?", 4.0f, 0);
    freeVideo->btnYes = CanvasButton(e, "btnYes", {-1.0f, -0.5f, -0.1f}, panel, "menu/quit_yes", 1.5f, 0.6f);
    freeVideo->btnNo = CanvasButton(e, "btnNo", {1.0f, -0.5f, -0.1f}, panel, "menu/quit_no", 1.5f, 0.6f);
    freeVideo->popup = popup;
}

void BuildCanvas(engine::Engine& e, const GameContent& content) {
    GameObject* canvas = engine::CreateOverlayCanvas(e, "CanvasMenu");
    auto* menuCanvas = canvas->AddComponent<MenuCanvas>();
    GameObject* coin = At(e, "Coin", {3.25f, 2.05f, 0}, canvas);
    coin->AddComponent<engine::Image>()->sprite = SpriteNamed("menu/coin_plate");
    menuCanvas->txtCoin = Caption(e, "txtCoin", {0.2f, 0, 0}, coin, "0", 1.2f, 0);
    // The shop and reward buttons; the reward buttons join as their popups are built.
    GameObject* controls = At(e, "btnControl", {}, canvas);
    controls->AddComponent<engine::CanvasGroup>();
    // Set before BuildRewardPopups, which receives the MenuCanvas but not controls itself and so
    // has this field as its way to the button group.
    menuCanvas->btnControl = controls;
    BuildRewardPopups(e, content, *menuCanvas);
    BuildShop(e, canvas);
    BuildMenuShopButtons(e, canvas, controls);
    BuildPurchaseConfirmPanel(e, canvas);
    GameObject* giftPopup = BuildGiftCodePopup(e, canvas);
    menuCanvas->giftCodePopup = giftPopup;
    CanvasButton(e, "btnGiftCode", {kColumnX, 1.18f, 0}, controls, "menu/btn_giftcode", 1.5f, 0.42f)
        ->AddListener([popup = engine::Ref<GiftCodePopup>(giftPopup->GetComponent<GiftCodePopup>())] {
            if (popup) popup->Show();
        });
    BuildStoreButtons(e, controls);
    BuildFreeVideo(e, canvas, controls);
    BuildSocialPanels(e, canvas, controls);
}

// The quit popup rests below the screen, in front of everything, and slides up on the back key.
void BuildQuitPopup(engine::Engine& e, MenuController& controller) {
    // Both positions share z = -1, so the slide is purely vertical. At y = -7 the 2.3 high press
    // area tops out at -5.85, well below the screen's edge at -2.4.
    const Vector3 hidden{0, -7, -1}, shown{0, 0, -1};
    GameObject* popup = At(e, "PobUpQuit", hidden);
    Picture(popup, "menu/quit_panel", kPopup);
    // The panel's own collider catches presses between the buttons; the buttons stand 0.1 nearer
    // to the camera so that a ray meets them first.
    Tappable(popup, 4.6f, 2.3f);
    Caption(e, "Question", {0, 0.45f, 0}, popup, "Do you want to quit the game?", 4.0f, kPopupButton);
    for (const auto& [name, x] : {std::pair{"Yes", -1.0f}, std::pair{"No", 1.0f}}) {
        GameObject* button = At(e, name, {x, -0.5f, -0.1f}, popup);
        Picture(button, std::string("menu/quit_") + (x < 0 ? "yes" : "no"), kPopupButton);
        Tappable(button, 1.5f, 0.6f);
    }
    controller.pobUp = popup;
    // The controller gets the two end points as marker objects: posAppearPobUp is the place on
    // screen, posEnablePobUp the resting place below it.
    controller.posAppearPobUp = At(e, "PosAppearPobUp", shown);
    controller.posEnablePobUp = At(e, "PosEnablePobUp", hidden);
}

GameObject* BuildTitle(engine::Engine& e) {
    Picture(At(e, "Background", {0, 0, 2}), "menu/title_bg", kBackdrop);
    Picture(At(e, "Logo", {kTitleX, 1.1f, 1}), "menu/logo", kTitle);
    GameObject* play = At(e, "ButtonPlay", {kTitleX, -0.7f, 1});
    Picture(play, "menu/play", kTitle);
    Tappable(play, 2.0f, 0.8f);
    return play;
}

}  // namespace

Vector3 BoardPoint(int map) {
    // Steps 0.95 to the right per map along a sine wave of height 0.7, with the angle in radians:
    // map 1 is at (-3.6, 0), map 2 at about (-2.65, 0.55). The number isn't checked; one outside 1
    // to 37 simply continues the curve.
    return {-3.6f + static_cast<float>(map - 1) * 0.95f, 0.7f * std::sin(static_cast<float>(map - 1) * 0.9f), 0};
}

void BuildMenuServices(engine::Engine& e) {
    // Can be called again without making duplicates, as each service is created only when its
    // instance is unset. The dispatcher is handled first because the next test leaves the function
    // once a MissionLine exists.
    if (!EventDispatcher::instance) e.CreateObject("EventDispatcher")->AddComponent<EventDispatcher>();
    if (MissionLine::instance) return;
    GameObject* o = e.CreateObject("Pobup");
    o->SetActive(false);
    auto* line = o->AddComponent<MissionLine>();
    // Moves the parent to the canvas origin, so the strips below can use positions relative to the
    // screen centre.
    o->SetPosition(engine::Canvas::kOrigin);
    // Right of the menu's shop and starter-pack buttons.
    GameObject* strip = At(e, "BackGroundText", {0.9f, -2.08f, 0}, o);
    strip->AddComponent<engine::Image>()->sprite = SpriteNamed("menu/mission_strip");
    strip->SetActive(false);
    line->objBackGroundText = strip;
    line->textMission = Caption(e, "TextMission", {0, 0, 0}, strip, "", 6.2f, 0);
    GameObject* notice = At(e, "BackGroundTextInternet", {0, 0.6f, 0}, o);
    notice->AddComponent<engine::Image>()->sprite = SpriteNamed("menu/notice_strip");
    notice->SetActive(false);
    line->objBackGroundTextInternet = notice;
    line->textInternet = Caption(e, "TextInternet", {0, 0, 0}, notice, "", 4.2f, 0);
    line->colorMission = {1.0f, 0.92f, 0.23f, 1};
    line->colorsWin = {{0.46f, 1.0f, 0.01f, 1}, {0.0f, 0.9f, 1.0f, 1}, {1.0f, 0.67f, 0.25f, 1}};
    line->colorsFail = {{1.0f, 0.54f, 0.5f, 1}, {0.92f, 0.5f, 1.0f, 1}};
    // Activated last, once the strips, labels and colours are set; the strips themselves stay
    // hidden.
    o->SetActive(true);
}

void BuildMenuScene(engine::Engine& e, const GameContent& content) {
    BuildMenuSound(e);
    GameObject* eye = At(e, "Main Camera", {0, 0, -10});
    eye->tag = "MainCamera";
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->orthographicSize = kViewHalfHeight;
    BuildTitle(e);
    GameObject* panel = At(e, "SelectMapPanel", {0, kPanelClosedY, 0});
    Picture(At(e, "PanelBack", {0, 0, 0.5f}, panel), "menu/panel_bg", kPanelBack);
    engine::ClipAnimator* panelAnimator = PanelAnimator(panel);
    const Boards boards = BuildBoards(e, panel);
    // The rail takes the presses that land on it, so no hidden map under it starts a match.
    GameObject* rail = At(e, "SideBar", {kColumnX, kBoardY, -0.5f}, panel);
    Picture(rail, "menu/side_panel", kSwitch);
    Tappable(rail, 1.72f, 3.0f);
    BuildSwipe(e, panel, boards.content);
    MenuController* controller = BuildDifficultySwitch(e, panel);
    controller->clipButton = engine::ClipNamed("sfx/button");
    controller->selectMap = panelAnimator;
    controller->cameraView = camera;
    BuildQuitPopup(e, *controller);
    GameObject* tapRing = Marker(e, "Target", "menu/tap_ring", Pulse("Click", 0.3f, 1.4f, false), "isClicktarget");
    // Parked far below the view, so the ring is out of sight until it is moved to a press.
    tapRing->SetPosition({0, -20, 0});
    controller->target = tapRing->GetComponent<engine::ClipAnimator>();
    GameObject* targetMarker = Marker(e, "ObjectTarget", "menu/target_marker", Pulse("Bob", 0.8f, 1.15f, true), nullptr);
    targetMarker->GetComponent<engine::ClipAnimator>()->Play("Bob");
    BuildMapBoard(e, boards, targetMarker);
    BuildCanvas(e, content);
}

void BuildLoadingScene(engine::Engine& e) {
    At(e, "Main Camera", {0, 0, -10})->AddComponent<engine::Camera>()->orthographicSize = kViewHalfHeight;
    Picture(At(e, "Background", {0, 0, 1}), "menu/panel_bg", kBackdrop);
    Caption(e, "Loading", {0, 0, 0}, nullptr, "Loading...", 4, kTitle);
    // Added last, when the camera, background and caption already exist.
    e.CreateObject("LoadScenePlay")->AddComponent<LoadingScene>();
}
