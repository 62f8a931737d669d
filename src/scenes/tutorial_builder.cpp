/*
 * Sets up the first map's tutorial by creating the hand and a set of marker objects and handing
 * them, with the content's tuning values, to Tutorial. Buttons are found by name in the match
 * scene, so that scene has to be built first. The gun menu and the item bar may still be slid out,
 * so the markers for their buttons are worked out for the slid-in position. Where an object is
 * missing, its marker is left unset or put at the origin instead of failing.
 */
#include "scenes/tutorial_builder.h"

#include <string>

#include "gameplay_ui/match_input.h"
#include "guns/gun_menu.h"
#include "items/item_button.h"
#include "platform/camera.h"
#include "platform/drawing_components.h"
#include "scenes/match_hud.h"
#include "shop/item_bar_ground_tap.h"
#include "tutorial/tutorial.h"

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr int kHandPixelsWide = 90;
constexpr int kHandPixelsHigh = 105;
constexpr int kHandSortingOrder = 500;
// The picture hangs below its object so that the fingertip is at the object.
constexpr float kFingertipAbove = 0.45f;

// Sets the world position, so where `parent` stands does not shift the marker.
GameObject* Place(engine::Engine& e, GameObject* parent, const std::string& name, const Vector3& at) {
    GameObject* o = e.CreateObject(name, parent);
    o->SetPosition(at);
    return o;
}

GameObject* BuildHand(engine::Engine& e) {
    GameObject* hand = e.CreateObject("HandTutorial");
    GameObject* picture = e.CreateObject("HandPicture", hand);
    picture->SetLocalPosition({0, -kFingertipAbove, -1});
    auto* art = picture->AddComponent<engine::SpriteRenderer>();
    art->sprite = engine::SpriteNamed("hud/hand", kHandPixelsWide, kHandPixelsHigh);
    art->sortingOrder = kHandSortingOrder;
    // The animator sits on the picture, not on the hand, so an animation can move the art while
    // the parent is moved on its own.
    picture->AddComponent<engine::Animator>();
    hand->SetActive(false);
    return hand;
}

// Where a gun-menu button stands once the menu has slid in.
Vector3 MenuButtonShown(const GunMenu& menu, const char* name) {
    const GameObject* button = menu.menuButton ? menu.menuButton->Find(name) : nullptr;
    if (!button || !menu.posMenuButtonAppear) return {};
    // Keeps the button's offset from the menu and applies it to the slid-in place. With the menu
    // at x 5, the button at 5.5 and the appear point at 2, the result is 2.5.
    return menu.posMenuButtonAppear->position() + (button->position() - menu.menuButton->position());
}

// Where an item button stands once the bar has slid in.
Vector3 ItemButtonShown(engine::Engine& e, const ItemButton& bar, int item) {
    const GameObject* button = e.FindByName("ButtonItem" + std::to_string(item));
    if (!button || !bar.objParentItem || !bar.posEnableItem) return {};
    return bar.posEnableItem->position() + (button->position() - bar.objParentItem->position());
}

void PlaceGunMenuSteps(engine::Engine& e, Tutorial& t, GameObject* places) {
    // The scene's objects wake once it is built, so the menu is found by its name.
    const GameObject* root = e.FindByName("MenuButtonParameter");
    const GunMenu* menu = root ? root->GetComponent<GunMenu>() : nullptr;
    if (!menu) return;
    t.upgradePlace = Place(e, places, "PosUpdate", MenuButtonShown(*menu, "ButtonUpgrade"));
    t.hellFirePlace = Place(e, places, "PosHellfire", MenuButtonShown(*menu, "ButtonHellFire"));
    t.weakestTargetPlace = Place(e, places, "TargetWeakest", MenuButtonShown(*menu, "ButtonTargetWeakest"));
}

void PlaceItemSteps(engine::Engine& e, Tutorial& t, GameObject* places, const TutorialContent& content) {
    const Vector3 buttonsRegion{MatchLayout::kButtonsX, 0, 0};
    t.openItemBarPlace = Place(e, places, "ChooseOnItem", content.openItemBarPlace);
    if (t.itemBar) {
        t.item1Place = Place(e, places, "PosItem1", ItemButtonShown(e, *t.itemBar, 1));
        t.item2Place = Place(e, places, "PosItem2", ItemButtonShown(e, *t.itemBar, 2));
    }
    for (std::size_t i = 0; i < content.checkPoints.size(); ++i) {
        t.checkPoints.push_back(Place(e, places, "CheckEnemy" + std::to_string(i), content.checkPoints[i]));
        // The walk end is shifted into the buttons region, where the hand is drawn, while its
        // check point stays in map coordinates. Indexing both lists with one `i` needs them
        // equally long, which LoadTutorial enforces.
        t.handWalkEnds.push_back(Place(e, places, "MoveHand" + std::to_string(i), content.handWalkEnds[i] + buttonsRegion));
    }
}

void PlaceAirStrikeSteps(engine::Engine& e, Tutorial& t, GameObject* places, const TutorialContent& content) {
    const GameObject* slot = e.FindByName("Button_BuyFireCreacker" + std::to_string(MatchLayout::kSlots));
    t.airStrikePlace = Place(e, places, "PosFly", slot ? slot->position() : Vector3{});
    // A negative index turns into a huge unsigned number, so one comparison rejects both ends: -1
    // and an index past the list fall back to the origin.
    const auto at = static_cast<std::size_t>(content.airStrikeCheckPoint);
    const Vector3 target = at < content.checkPoints.size() ? content.checkPoints[at] : Vector3{};
    t.airStrikeDragPlace = Place(e, places, "PosFlyMove", target + Vector3{MatchLayout::kBuyBarX, 0, 0});
}

void BuildGroundTap(engine::Engine& e, MatchInput& buttons, GameObject* mapCamera, ItemButton* bar) {
    auto* tap = e.CreateObject("ButtonShopGround")->AddComponent<ItemBarGroundTap>();
    tap->cameraButton = buttons.cameraButtonGun;
    // A null map camera is passed on as null, so the tap object is created either way.
    tap->cameraZoomMove = mapCamera ? mapCamera->GetComponent<engine::Camera>() : nullptr;
    tap->cameraBuyGun = buttons.cameraButtonGun1;
    tap->itemBar = bar;
}

}  // namespace

void BuildTutorial(engine::Engine& e, const TutorialContent& content, MatchInput& buttons, GameObject* mapCamera) {
    GameObject* root = e.CreateObject("Tutorial");
    root->SetPosition(content.watchPoint);
    auto* t = root->AddComponent<Tutorial>();
    GameObject* toggle = e.FindByName("ButtonItemBar");
    ItemButton* bar = toggle ? toggle->GetComponent<ItemButton>() : nullptr;
    // Set before PlaceItemSteps, which reads t.itemBar and skips the two item places when it is
    // null.
    t->itemBar = bar;
    t->hand = BuildHand(e);
    t->radiusCheckEnemy = content.radiusCheckEnemy;
    t->speedMoveHand = content.speedMoveHand;
    t->airStrikeHandScale = content.airStrikeHandScale;
    t->airStrikeCheckPoint = content.airStrikeCheckPoint;
    t->timings = content.timings;
    t->thresholds = content.thresholds;
    GameObject* places = e.CreateObject("TutorialPlaces");
    PlaceGunMenuSteps(e, *t, places);
    PlaceItemSteps(e, *t, places, content);
    PlaceAirStrikeSteps(e, *t, places, content);
    BuildGroundTap(e, buttons, mapCamera, bar);
}
