/*
 * Turns presses on the item panel into working copies of items and keeps count of their use. A
 * press is routed by nameItem to the shop, the panel's slide or an item, and two items wait for
 * the release. Stock is checked before a copy is made but charged later, in the CheckMoveHand
 * methods, which placements reach through a callback. Map 1 uses its own tutorial counters in
 * place of Inventory, while gift progress is kept in player prefs.
 */
#include "items/item_button.h"

#include <algorithm>

#include "audio/sound_manager.h"
#include "gameplay_ui/match_input.h"
#include "items/air_strike_placement.h"
#include "items/bomb_placement.h"
#include "items/heavy_item_placement.h"
#include "items/item_uses.h"
#include "match/game_controller.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/player_prefs.h"
#include "platform/ray_collider.h"
#include "platform/tween.h"
#include "progress/game_data.h"
#include "progress/inventory.h"
#include "shop/shop_controller.h"
#include "tutorial/tutorial.h"
#include "tutorial/video_tour.h"

namespace {

// Cannon placements are made by the buy bar at this point, off the map, until the finger moves them.
const engine::Vector3 kCannonAppear{-10, -10, 0};

GameController* Game() { return GameController::instance.get(); }
bool OnMap1() { return Game() && Game()->mapIndex == 1; }
bool HeldForVideo() { return MatchInput::instance && MatchInput::instance->isPauseGameToAddHealth; }

// The number from GetIndex is part of the saved key, so changing that numbering would lose the
// gift states players already have.
std::string GiftKey(ItemButtons item) { return "GiftItem" + std::to_string(ItemButton::GetIndex(item)); }

void PlayClick(const engine::AudioClipHandle& clip) {
    if (SoundManager::instance && clip) SoundManager::instance->PlaySingle(clip);
}

void OpenShop() {
    if (ShopController::instance) ShopController::instance->OnOffShop(true);
    if (VideoTour::instance) VideoTour::instance->SetStateVideo(VideoTourEvent::clickShopNow);
}

}  // namespace

void ItemButton::RemapRefs(const engine::ObjectMap& map) {
    map.Remap(textNumberItem);
    map.Remap(objGiftItem);
    map.Remap(objItem);
    map.Remap(objParentItem);
    map.Remap(posEnableItem);
    map.Remap(posOffItem);
}

void ItemButton::Start() {
    // The slide button leaves early because it has no stock or gift, and because the map 1 rule
    // below would hide it.
    if (nameItem == ItemButtons::enableItem) return;
    // Comes before DisplayText so that the label already counts a gift added now.
    SetAddGift();
    if (OnMap1() && nameItem != ItemButtons::item1 && nameItem != ItemButtons::item2) gameObject()->SetActive(false);
    DisplayText();
}

void ItemButton::OnMouseDown() {
    if (HeldForVideo()) return;
    switch (nameItem) {
        case ItemButtons::itemShop:
            PlayClick(clipClicked);
            OpenShop();
            return;
        case ItemButtons::enableItem:
            OnOffAutoItem();
            return;
        case ItemButtons::item3:
        case ItemButtons::item5:
            // Only noted here. Update watches for the release, which counts wherever the pointer
            // is by then.
            pressed_ = true;
            return;
        default:
            ChooseItemItem();
    }
}

void ItemButton::Update() {
    if (!pressed_ || !engine::Input::GetMouseButtonUp()) return;
    // Cleared before OnRelease, so a press gives one attempt at most, even if the release is
    // refused.
    pressed_ = false;
    OnRelease();
}

// The two sweeps are used, and paid for, on release.
void ItemButton::OnRelease() {
    if (HeldForVideo() || !Game() || !Game()->isUseItem) return;
    // Read before ChooseItemItem, which opens the shop when there is no stock. A release that
    // merely opened the shop is then not charged, whatever the stock is afterwards.
    const int before = Inventory::GetNumberItem(nameItem);
    ChooseItemItem();
    if (before > 0) CheckMoveHand();
}

void ItemButton::ChooseItemItem() {
    if (!Game() || !Game()->isUseItem || !isItem()) return;
    if (OnMap1()) {
        ChooseOnTutorialMap();
    } else {
        ChooseOnOtherMaps();
    }
}

void ItemButton::ChooseOnTutorialMap() {
    // A running lesson accepts just the button it is waiting for: itemClick 1 lets item1 through,
    // 2 lets item2 through. With no lesson running, both work while their counters last.
    if (Tutorial::Running()) {
        const int click = Tutorial::instance->itemClick;
        if ((nameItem == ItemButtons::item1 && click != 1) || (nameItem == ItemButtons::item2 && click != 2)) return;
    }
    if (nameItem != ItemButtons::item1 && nameItem != ItemButtons::item2) return;
    if (TutorialStock() <= 0 || !objItem) return;
    engine::GameObject* copy = engine::Object::Instantiate(*objItem, objItem->position(), 0, MatchInput::instance ? MatchInput::instance->GetGunParent() : nullptr);
    copy->SetActive(true);
    // The callback runs later, when the button may be gone, so it holds a Ref and tests it instead
    // of keeping a bare pointer.
    engine::Ref<ItemButton> self(this);
    const bool first = nameItem == ItemButtons::item1;
    HandCallback(*copy, [self, first] {
        if (!self) return;
        if (first) {
            self->CheckMoveHandTutorial1();
        } else {
            self->CheckMoveHandTutorial2();
        }
    });
}

void ItemButton::ChooseOnOtherMaps() {
    PlayClick(clipClicked);
    if (Inventory::GetNumberItem(nameItem) <= 0) {
        // No stock: the shop is where more come from.
        OpenShop();
        return;
    }
    if (!objItem || !MatchInput::instance) return;
    // item6 goes through MatchInput, which is handed this button. No callback is attached and no
    // stock is taken here, so the charge is left to the receiving side.
    if (nameItem == ItemButtons::item6) {
        MatchInput::instance->CreateObj(*objItem, kCannonAppear, true, this);
        return;
    }
    engine::GameObject* copy = engine::Object::Instantiate(*objItem, objItem->position(), 0, MatchInput::instance->GetGunParent());
    copy->SetActive(true);
    engine::Ref<ItemButton> self(this);
    HandCallback(*copy, [self] {
        if (self) self->CheckMoveHand();
    });
}

// Placements call back once they succeed; the sweeps act by themselves.
void ItemButton::HandCallback(engine::GameObject& copy, std::function<void()> callback) {
    // The first placement type found takes the callback. A copy with none of the three drops it,
    // so its use must be charged elsewhere, as OnRelease does for item3 and item5.
    if (auto* drop = copy.GetComponent<BombPlacement>()) {
        drop->checkMoveObjDelegate = std::move(callback);
    } else if (auto* strike = copy.GetComponent<AirStrikePlacement>()) {
        strike->checkMoveObjDelegate = std::move(callback);
    } else if (auto* land = copy.GetComponent<HeavyItemPlacement>()) {
        land->checkMoveObjDelegate = std::move(callback);
    }
}

void ItemButton::CheckMoveHand() {
    // Checked again because the charge comes later than the press. With one in stock, two copies
    // can be out at once; the second to succeed finds 0 and leaves it there instead of making it
    // -1.
    if (Inventory::GetNumberItem(nameItem) <= 0) return;
    Inventory::AddNumberItem(nameItem, -1);
    ++ItemUses::spent[static_cast<std::size_t>(Index())];
    // The gift states are 0 not given, 1 given and not yet used, 2 used. Only state 1 shows the
    // gift mark, and nothing here leads back from 2.
    SetGift(nameItem, 2);
    if (objGiftItem) objGiftItem->SetActive(false);
    DisplayText();
}

void ItemButton::CheckMoveHandTutorial1() {
    // Uses on map 1 come off the button's own counter, so practice leaves Inventory and the gift
    // state untouched.
    if (tutorialNumberItem1 <= 0) return;
    --tutorialNumberItem1;
    ++ItemUses::spent[0];
    DisplayText();
}

void ItemButton::CheckMoveHandTutorial2() {
    if (tutorialNumberItem2 <= 0) return;
    --tutorialNumberItem2;
    ++ItemUses::spent[1];
    DisplayText();
}

int& ItemButton::TutorialStock() {
    // Anything but item1 gets item2's counter, so callers must first make sure the button is one
    // of the two.
    return nameItem == ItemButtons::item1 ? tutorialNumberItem1 : tutorialNumberItem2;
}

void ItemButton::DisplayText() {
    if (OnMap1()) {
        if (textNumberItem && nameItem == ItemButtons::item1) textNumberItem->text = std::to_string(tutorialNumberItem1);
        if (textNumberItem && nameItem == ItemButtons::item2) textNumberItem->text = std::to_string(tutorialNumberItem2);
        return;
    }
    if (nameItem == ItemButtons::itemShop) {
        if (textNumberItem) textNumberItem->text.clear();
        return;
    }
    if (!isItem()) return;
    if (objGiftItem) objGiftItem->SetActive(GetGift(nameItem) == 1);
    const int stock = Inventory::GetNumberItem(nameItem);
    // The plus sign goes with what a press does at zero stock, which is to open the shop.
    if (textNumberItem) textNumberItem->text = stock <= 0 ? "+" : std::to_string(stock);
}

void ItemButton::SetAddGift() {
    if (GameData::xGcoin != 1 || !isItem() || !Game()) return;
    if (giftMap > 0 && Game()->mapIndex == giftMap) SetAddAuto(giftAmount);
}

void ItemButton::SetAddAuto(int number) {
    // A gift is given once. With giftMap 3 and giftAmount 2, the first start on map 3 adds 2 and
    // saves state 1; a later start there finds 1 or 2 and adds nothing.
    if (GetGift(nameItem) != 0) return;
    Inventory::AddNumberItem(nameItem, number);
    ItemUses::given[static_cast<std::size_t>(Index())] += number;
    SetGift(nameItem, 1);
}

void ItemButton::SetGift(ItemButtons item, int state) { engine::PlayerPrefs::SetInt(GiftKey(item), state); }

int ItemButton::GetGift(ItemButtons item) { return engine::PlayerPrefs::GetInt(GiftKey(item), 0); }

int ItemButton::GetIndex(ItemButtons item) {
    // The range test and the sum need item1 to item8 to stay consecutive in the enum. The result 0
    // stands for a button that is not an item.
    return item >= ItemButtons::item1 && item <= ItemButtons::item8 ? static_cast<int>(item) + 1 : 0;
}

// ---- the panel's slide ------------------------------------------------------------------------

bool ItemButton::PanelHeldByLesson() const { return OnMap1() && Tutorial::Running() && Tutorial::instance->stepItem >= Tutorial::instance->chosenItemIndex; }

// Corrects the flag from where the panel really stands, in case something else has moved it.
// Midway through a slide neither place is near enough and the last value is kept.
void ItemButton::SetIsEnableItem() {
    if (!objParentItem) return;
    const engine::Vector3 at = objParentItem->position();
    if (posEnableItem && engine::Vector3::Distance2D(at, posEnableItem->position()) < kAtPlace) isEnableItem = true;
    if (posOffItem && engine::Vector3::Distance2D(at, posOffItem->position()) < kAtPlace) isEnableItem = false;
}

void ItemButton::OnOffAutoItem() {
    // OnItem and OffItem test this too, as they can be called directly; testing it here also keeps
    // a refused tap silent.
    if (PanelHeldByLesson()) return;
    SetIsEnableItem();
    PlayClick(clipClicked);
    if (isEnableItem) {
        OffItem();
    } else {
        OnItem();
    }
}

void ItemButton::OnItem() {
    if (PanelHeldByLesson()) return;
    SlideTo(posEnableItem.get());
    // Other buttons may call this as well, and their own pictures must stay, so the arrow sprite
    // changes on the slide button alone.
    if (auto* art = gameObject()->GetComponent<engine::SpriteRenderer>(); art && nameItem == ItemButtons::enableItem)
        art->sprite = spriteLeft;
    // Set as the slide starts, not when it ends, so a tap midway sends the panel back.
    isEnableItem = true;
}

void ItemButton::OffItem() {
    if (PanelHeldByLesson()) return;
    SlideTo(posOffItem.get());
    if (auto* art = gameObject()->GetComponent<engine::SpriteRenderer>(); art && nameItem == ItemButtons::enableItem)
        art->sprite = spriteRight;
    isEnableItem = false;
}

// The panel's one tween: a slide started by any button replaces the one running.
void ItemButton::SlideTo(engine::GameObject* target) {
    if (!objParentItem || !target) return;
    engine::TweenMove(*objParentItem, target->position(), slideSeconds, engine::Ease::OutQuad, true);
}

void ItemButton::LockThis() {
    if (auto* art = gameObject()->GetComponent<engine::SpriteRenderer>()) art->sprite = spriteLock;
    // Switching off the collider is what stops the taps; the sprite just shows it. Either
    // component may be missing without holding up the other, and UnLockThis undoes both.
    if (auto* tap = gameObject()->GetComponent<engine::RayCollider>()) tap->enabled = false;
}

void ItemButton::UnLockThis() {
    if (auto* art = gameObject()->GetComponent<engine::SpriteRenderer>()) art->sprite = spriteUnlock;
    if (auto* tap = gameObject()->GetComponent<engine::RayCollider>()) tap->enabled = true;
}
