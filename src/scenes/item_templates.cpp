/*
 * Builds the object trees of the items from their content numbers, and the bar of buttons that
 * hands them out. Apart from the sweeps, a template built here is an inactive root tagged "ToBuy"
 * that holds a visible preview and the hidden working item, with a placement component pointing at
 * that item. A sweep has no preview and travels between two fixed points. BuildItemBar runs
 * through the item numbers, gets each template from ItemTemplate and stores it in its button. The
 * gun menu has to exist by then for the hellfire marker to be made.
 */
#include "scenes/item_templates.h"

#include <algorithm>
#include <cmath>

#include "guns/gun_menu.h"
#include "guns/shell.h"
#include "items/air_strike_placement.h"
#include "items/bomb_placement.h"
#include "items/contact_mine.h"
#include "items/cutter.h"
#include "items/cutter_pedestal.h"
#include "items/growing_bomb.h"
#include "items/heavy_gun.h"
#include "items/heavy_gun_shot.h"
#include "items/heavy_item_placement.h"
#include "items/helicopter.h"
#include "items/item_button.h"
#include "items/item_uses.h"
#include "items/sweep.h"
#include "items/time_bomb.h"
#include "platform/audio_source.h"
#include "platform/box_collider2d.h"
#include "platform/circle_collider2d.h"
#include "platform/drawing_components.h"
#include "platform/layer_mask.h"
#include "platform/ray_collider.h"
#include "scenes/game_content.h"
#include "scenes/item_effects.h"
#include "scenes/match_hud.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Above the place where the gun menu slides in, so that the two never overlap.
constexpr float kBarY = -0.72f;
// Measured from centre to centre: with buttons 0.5 wide, 0.1 stays free between neighbouring tap
// boxes.
constexpr float kButtonGap = 0.6f;
constexpr float kButtonSize = 0.5f;
// Far enough to clear the toggle, which stays in place at x0 - 3.95: the last item button moves
// from x0 + 1.45 to x0 - 4.55.
constexpr float kHiddenShift = 6.0f;
constexpr float kHeavyItemRadius = 0.3f;
// The item-8 pedestal's ready art and its cutter's start angle.
constexpr float kArrowAngle = 0;

engine::Engine& E() { return engine::Engine::Get(); }

GameObject* Picture(const std::string& name, GameObject* parent, const std::string& art, bool shown = true) {
    GameObject* o = E().CreateObject(name, parent);
    o->AddComponent<engine::SpriteRenderer>()->sprite = engine::SpriteNamed(art, 100, 100);
    o->SetActive(shown);
    return o;
}

// Switched off before the callers add anything, so components join an object that is already
// inactive.
GameObject* Inactive(const std::string& name) {
    GameObject* o = E().CreateObject(name);
    o->SetActive(false);
    return o;
}

// The time bomb's fuse: the fuse sound at its start, a pulse that quickens, the blast at its end.
engine::AnimationClip FuseClip(float seconds) {
    // Key times are shares of the fuse, so one pattern fits any length. With 2 seconds the bomb is
    // swollen at 1.0, 1.6 and 1.9 seconds, each gap shorter than the one before.
    engine::AnimationClip clip;
    clip.name = TimeBomb::kFuseClip;
    clip.length = seconds;
    struct Beat {
        float share;  // of the fuse
        bool swollen;
    };
    // The two equal beats at 0 and 0.4 hold the bomb at its normal size for the first 40 percent.
    // Beats must stay in rising order of time.
    constexpr Beat kPulse[] = {{0, false},    {0.4f, false}, {0.5f, true},  {0.75f, false},
                               {0.8f, true},  {0.9f, false}, {0.95f, true}, {1, false}};
    for (const Beat& beat : kPulse)
        clip.scaleKeys.push_back({beat.share * seconds, beat.swollen ? Vector3{1.15f, 1.15f, 1} : Vector3{1, 1, 1}});
    // Events are given by name as strings, so the compiler won't notice when a method is renamed
    // and the string is not.
    clip.events.push_back({0, "PlaySoundStartBomb"});
    clip.endEvent = "ActionBomb";
    return clip;
}

// Returns the placement and hands the new root back through the parameter. objOn is still unset:
// each caller builds its item under the root and then assigns it.
BombPlacement* DropPlacement(GameObject*& root) {
    root = Inactive("BombCalledFirst");
    root->tag = "ToBuy";
    auto* drop = root->AddComponent<BombPlacement>();
    drop->clipPutBomb = engine::ClipNamed("sfx/bomb_put");
    return drop;
}

}  // namespace

GameObject* BuildMineTemplate(const MineData& mine) {
    GameObject* root = nullptr;
    BombPlacement* drop = DropPlacement(root);
    // Starts hidden while the ghost below starts visible, so a freshly shown template looks like a
    // preview and not like a laid mine.
    GameObject* item = Picture("Item1", root, "item/mine", false);
    auto* trigger = item->AddComponent<engine::CircleCollider2D>();
    trigger->radius = mine.radius;
    trigger->isTrigger = true;
    // The cast drops the fraction: 12.7 in the content becomes 12.
    item->AddComponent<ContactMine>()->damage = static_cast<int>(mine.damage);
    drop->objOn = item;
    Picture("Ghost", root, "item/mine_ghost");
    return root;
}

GameObject* BuildGrowingBombTemplate(const GrowingBombData& data) {
    GameObject* root = nullptr;
    BombPlacement* drop = DropPlacement(root);
    // The item has no sprite of its own. Picture and blast are separate children with their own
    // pointers in GrowingBomb, so one can be hidden while the other shows.
    GameObject* item = E().CreateObject("Item2", root);
    item->SetActive(false);
    auto* bomb = item->AddComponent<GrowingBomb>();
    bomb->damage = data.damage;
    bomb->radiusMax = data.radiusMax;
    bomb->disStep = data.disStep;
    bomb->timeWaitStep = data.timeWaitStep;
    bomb->minusScale = data.minusScale;
    bomb->clipBombEfx = engine::ClipNamed("sfx/bomb_blast");
    bomb->pictureBom = Picture("Picture", item, "item/bomb");
    // The sparks burst for as long as the blast grows.
    const float steps = std::ceil((data.radiusMax - GrowingBomb::kFirstRadius) / data.disStep);
    // The step count is rounded up because a last, partial step still takes a full wait. With a
    // first radius of 0.1, radiusMax 1 and disStep 0.4, 0.9 / 0.4 = 2.25 becomes 3 steps, and
    // waits of 0.15 make a burst of 0.45 seconds. The lower limit of 1 keeps at least one wait.
    bomb->objEfx = BuildBlastEffect(item, data.radiusMax, std::max(1.0f, steps) * data.timeWaitStep);
    drop->objOn = item;
    Picture("Ghost", root, "item/bomb_ghost");
    return root;
}

GameObject* BuildTimeBombTemplate(const TimeBombData& data) {
    GameObject* root = nullptr;
    BombPlacement* drop = DropPlacement(root);
    GameObject* item = Picture("Bomb", root, "item/time_bomb", false);
    auto* bomb = item->AddComponent<TimeBomb>();
    bomb->radius = data.radius;
    bomb->damage = data.damage;
    // The fuse time goes into this clip alone; TimeBomb is given no copy. The length of the clip
    // therefore decides when the end event comes.
    item->AddComponent<engine::ClipAnimator>()->clips.push_back(FuseClip(data.fuseSeconds));
    bomb->clipBombStart = engine::ClipNamed("sfx/bomb_fuse");
    bomb->clipBombEfx = engine::ClipNamed("sfx/bomb_blast");
    // Without a third argument the burst lasts the default 0.15 seconds, as this blast has no
    // growing steps to match.
    bomb->objEfx = BuildBlastEffect(item, data.radius);
    drop->objOn = item;
    Picture("Ghost", root, "item/time_bomb_ghost");
    return root;
}

// Takes its numbers and the helicopter's name from the caller. ItemTemplate passes heavyAirStrike
// for item 4; the plain airStrike numbers belong to the buy bar.
GameObject* BuildAirStrikeTemplate(const AirStrikeData& data, const std::string& helicopterName) {
    GameObject* root = Inactive("FlyCallFirst");
    root->tag = "ToBuy";
    auto* placement = root->AddComponent<AirStrikePlacement>();
    Picture("Ghost", root, "item/strike_ghost");
    GameObject* fly = Picture(helicopterName, root, "item/helicopter", false);
    auto* helicopter = fly->AddComponent<Helicopter>();
    helicopter->clipFlyFly = engine::ClipNamed("sfx/helicopter");
    helicopter->minDistan = data.minDistan;
    helicopter->maxDistan = data.maxDistan;
    helicopter->speedMoveFlight = data.speedMoveFlight;
    helicopter->sphereFireFlight = data.sphereFireFlight;
    helicopter->speedMoveShell = data.speedMoveShell;
    helicopter->damageShell = data.damageShell;
    helicopter->timeBetweenShells = data.timeBetweenShells;
    // As a child of the helicopter, the shadow keeps this offset wherever the helicopter moves.
    Picture("Shadow", fly, "item/helicopter_shadow")->SetLocalPosition({0.3f, -0.45f, 0.1f});
    // The shells are all made in advance and hidden. Each has its own blast effect, so several can
    // burst at the same time. The list keeps the order of the names, Shell0 first.
    for (int i = 0; i < data.shells; ++i) {
        GameObject* shell = Picture("Shell" + std::to_string(i), fly, "item/strike_shell", false);
        auto* flight = shell->AddComponent<Shell>();
        flight->radius = data.shellRadius;
        flight->clipBombRocket = engine::ClipNamed("sfx/shell_blast");
        flight->shellEffect = BuildBlastEffect(shell, data.shellRadius);
        helicopter->shellObjects.push_back(shell);
    }
    placement->gunObject = fly;
    return root;
}

GameObject* BuildSweepTemplate(const SweepData& data, const std::string& name) {
    // The target is a separate object and not a child of the sweep; as a child it would move along
    // with it and never be reached.
    GameObject* end = E().CreateObject(name + "End");
    end->SetPosition(data.to);
    GameObject* root = Inactive(name);
    root->SetPosition(data.from);
    root->SetLocalScale({data.width, data.height, 1});
    // The look hangs on the exact name: "SlowAll" gets frost and any other name gets fire, so
    // renaming the freeze sweep would also change its colours.
    AddBandEffect(*root, {data.width / 2, data.height / 2, 0}, name == "SlowAll" ? EffectLook::Frost : EffectLook::Fire);
    auto* box = root->AddComponent<engine::BoxCollider2D>();
    // The box stays 1 by 1 because the object's scale already stretches it to width by height.
    // Putting the real size here would apply it twice: a width of 0.6 would shrink to 0.36.
    box->size = {1, 1, 0};
    box->isTrigger = true;
    auto* sweep = root->AddComponent<Sweep>();
    sweep->speedMove = data.speedMove;
    sweep->posTarget = end;
    return root;
}

namespace {

// Common base of items 7 and 8, used like DropPlacement: the caller has to build the item and set
// objItem78. objItem78Show and srPut refer to the same preview object, once as the object and once
// as its renderer.
HeavyItemPlacement* LandPlacement(GameObject*& root, const std::string& preview) {
    root = Inactive("Item78CallFirst");
    root->tag = "ToBuy";
    auto* placement = root->AddComponent<HeavyItemPlacement>();
    placement->clipPutBomb = engine::ClipNamed("sfx/gun_put");
    GameObject* show = Picture("Show", root, preview);
    placement->objItem78Show = show;
    placement->srPut = show->GetComponent<engine::SpriteRenderer>();
    return placement;
}

// Puts the item on the layer the guns use and gives it a round tap area. It starts hidden; the
// preview from LandPlacement is what shows first.
GameObject* HeavyItem(const std::string& name, GameObject* parent, const std::string& art) {
    GameObject* item = Picture(name, parent, art, false);
    item->layer = engine::LayerMask::NameToLayer("FireCreacker");
    auto* tap = item->AddComponent<engine::RayCollider>();
    tap->isSphere = true;
    tap->radius = kHeavyItemRadius;
    return item;
}

}  // namespace

GameObject* BuildHeavyGunTemplate(const HeavyGunData& data) {
    GameObject* root = nullptr;
    HeavyItemPlacement* placement = LandPlacement(root, "item/heavy_gun_ghost");
    GameObject* item = HeavyItem("Item7", root, "item/heavy_gun");
    auto* gun = item->AddComponent<HeavyGun>();
    // Four pictures are repeated to fill the asked number of frames: 12 frames run through 0, 1,
    // 2, 3 three times.
    for (int i = 0; i < data.loadingFrames; ++i)
        gun->sprLoad.push_back(engine::SpriteNamed("item/heavy_gun_load" + std::to_string(i % 4), 100, 100));
    gun->srLoadObj = Picture("Loading", item, "item/heavy_gun_load0", false)->GetComponent<engine::SpriteRenderer>();
    gun->objHandTutorial = Picture("Hand", item, "hud/hand", false);
    // The barrel has its own animator and shot component, apart from the gun. The two sides are
    // linked both ways: the gun holds the animator, and the shot holds the gun.
    GameObject* barrel = E().CreateObject("Barrel", item);
    auto* animator = barrel->AddComponent<engine::ClipAnimator>();
    animator->clips.push_back(HeavyGunShot::FireClip(data.shotKeySeconds, data.shotSeconds));
    // Ties the parameter isFire, at value 1, to the fire clip added just above. The name must
    // match the one the gun's code sets.
    animator->transitions.push_back({"isFire", 1, HeavyGunShot::kFireClip});
    gun->animatorThis = animator;
    auto* firing = barrel->AddComponent<HeavyGunShot>();
    firing->clipItem7 = engine::ClipNamed("sfx/heavy_gun");
    firing->item7Script = gun;
    GameObject* beam = E().CreateObject("item7Gun", barrel);
    beam->SetActive(false);
    // Length and width go in as scale, so the box below stays 1 by 1 as in BuildSweepTemplate;
    // with the defaults it covers 6 by 0.6.
    beam->SetLocalScale({data.shotLength, data.shotWidth, 1});
    AddBandEffect(*beam, {data.shotLength / 2, data.shotWidth / 2, 0}, EffectLook::Shot);
    auto* box = beam->AddComponent<engine::BoxCollider2D>();
    box->size = {1, 1, 0};
    box->isTrigger = true;
    firing->shotObject = beam;
    placement->objItem78 = item;
    return root;
}

GameObject* BuildPedestalTemplate(const CutterData& data) {
    GameObject* root = nullptr;
    HeavyItemPlacement* placement = LandPlacement(root, "item/pedestal_ghost");
    GameObject* item = HeavyItem("item8_Pedestal", root, "item/pedestal");
    CutterPedestal::AddClips(*item->AddComponent<engine::ClipAnimator>());
    item->AddComponent<engine::AudioSource>()->clip = engine::ClipNamed("sfx/cutter");
    auto* pedestal = item->AddComponent<CutterPedestal>();
    pedestal->timeWaitForGun = data.timeWaitForGun;
    pedestal->rdEfx = data.rdEfx;
    pedestal->speedRotate = data.speedRotate;
    // The same speed is also given to the cutter further down, so both work from one content
    // value.
    pedestal->speedMove = data.speedMove;
    pedestal->angleDefaultOfObj = kArrowAngle;
    pedestal->objHandTutorial = Picture("Hand", item, "hud/hand", false);
    // Visible from the start, unlike the hand and the cutter, so a new pedestal shows itself as
    // waiting.
    pedestal->objWaitForGun = Picture("WaitForGun", item, "item/pedestal_wait");
    GameObject* pivot = E().CreateObject("ArrowParent", item);
    pedestal->objArrowParent = pivot;
    // The blade hangs from the pedestal and not from ArrowParent, so turning that pivot doesn't by
    // itself carry the blade along.
    GameObject* blade = Picture("Cutter", item, "item/cutter", false);
    auto* cutter = blade->AddComponent<Cutter>();
    cutter->item8PedestalScript = pedestal;
    cutter->damage = data.damage;
    cutter->speedMove = data.speedMove;
    pedestal->traArrow = blade;
    // Makes a fixed set of puffs, Trail0 to Trail4 with the default 5. A count of 0 is allowed and
    // leaves the list empty.
    for (int i = 0; i < data.trails; ++i) pedestal->efx.push_back(BuildTrailPuff(item, "Trail" + std::to_string(i)));
    placement->objItem78 = item;
    return root;
}

namespace {

// Expects 1 to 8. Number 8 has no case of its own, so any number outside 1 to 7 would also end up
// as a pedestal.
GameObject* ItemTemplate(const GameContent& c, int number) {
    const ItemContent& items = c.items;
    switch (number) {
        case 1: return BuildMineTemplate(items.mine);
        case 2: return BuildGrowingBombTemplate(items.growingBomb);
        case 3: return BuildSweepTemplate(items.freezeSweep, "SlowAll");
        case 4: return BuildAirStrikeTemplate(items.heavyAirStrike, "Item4Fly");
        case 5: return BuildSweepTemplate(items.destroySweep, "DesAllEnemy");
        case 6: return BuildItemCannonPlacement(items.cannon, c.guns);
        case 7: return BuildHeavyGunTemplate(items.heavyGun);
        default: return BuildPedestalTemplate(items.cutter);
    }
}

ItemButton* BarButton(const std::string& name, const Vector3& at, GameObject* parent, const std::string& art) {
    GameObject* o = Picture(name, parent, art);
    // Sets a world position even when there is a parent, so the parent must already stand where
    // the layout expects it.
    o->SetPosition(at);
    o->AddComponent<engine::RayCollider>()->size = {kButtonSize, kButtonSize, 0};
    auto* button = o->AddComponent<ItemButton>();
    button->clipClicked = engine::ClipNamed("sfx/button");
    return button;
}

}  // namespace

void BuildItemBar(engine::Engine& e, const GameContent& content) {
    ItemUses::Reset();
    const float x0 = MatchLayout::kButtonsX;
    const Vector3 shown{x0, kBarY, 0};
    GameObject* enable = e.CreateObject("PosEnableItem");
    enable->SetPosition(shown);
    GameObject* off = e.CreateObject("PosOffItem");
    off->SetPosition(shown - Vector3{kHiddenShift, 0, 0});
    // Laid out where it shows, then moved to where it hides.
    GameObject* panel = e.CreateObject("ItemBar");
    panel->SetPosition(shown);
    // Gives the buttons, the toggle included, the same panel, end markers and slide time, so
    // whichever one starts a slide works with the same two places.
    auto wire = [&](ItemButton* b) {
        b->objParentItem = panel;
        b->posEnableItem = enable;
        b->posOffItem = off;
        b->slideSeconds = content.items.slideSeconds;
    };
    // Has no parent, so it stays on screen when the panel slides away and can bring it back.
    ItemButton* toggle = BarButton("ButtonItemBar", {x0 - 3.95f, kBarY, 0}, nullptr, "item/bar_right");
    toggle->nameItem = ItemButtons::enableItem;
    toggle->spriteRight = engine::SpriteNamed("item/bar_right", 100, 100);
    toggle->spriteLeft = engine::SpriteNamed("item/bar_left", 100, 100);
    wire(toggle);
    ItemButton* shop = BarButton("ButtonItemShop", {x0 - 3.35f, kBarY, 0}, panel, "item/shop");
    shop->nameItem = ItemButtons::itemShop;
    wire(shop);
    for (int n = 1; n <= kItemKinds; ++n) {
        // Item 1 lands at x0 - 2.75 and item 8 at x0 - 2.75 + 7 * 0.6 = x0 + 1.45.
        const Vector3 at{x0 - 2.75f + kButtonGap * static_cast<float>(n - 1), kBarY, 0};
        ItemButton* b = BarButton("ButtonItem" + std::to_string(n), at, panel, "item/button" + std::to_string(n));
        b->nameItem = static_cast<ItemButtons>(n - 1);
        b->giftMap = content.items.item(n).giftMap;
        b->giftAmount = content.items.item(n).giftAmount;
        GameObject* count = e.CreateObject("Count", b->gameObject());
        count->SetPosition(at + Vector3{0.17f, -0.17f, -0.1f});
        b->textNumberItem = count->AddComponent<engine::Text>();
        b->objGiftItem = Picture("Gift", b->gameObject(), "item/gift", false);
        b->objGiftItem->SetPosition(at + Vector3{-0.17f, 0.17f, -0.1f});
        // Sweeps 3 and 5 keep the start point that BuildSweepTemplate gave them. For the others x0
        // is taken off again, so item 1 starts at x = -2.75 and item 8 at 1.45.
        GameObject* item = ItemTemplate(content, n);
        // Drags start under the finger: the button's place, seen in the map's world.
        if (n != 3 && n != 5) item->SetPosition(at - Vector3{x0, 0, 0});
        b->objItem = item;
        wire(b);
    }
    // Has to come after the loop. Buttons, counts and gift marks are placed by world position, so
    // moving the panel first would leave them on screen while the panel counts as hidden.
    panel->SetPosition(off->position());
    // The marker copies where the hellfire button stands at this moment. Without a gun menu, its
    // menu button or that child, no marker is made and nothing is reported.
    if (GunMenu::instance && GunMenu::instance->menuButton)
        if (GameObject* fire = GunMenu::instance->menuButton->Find("ButtonHellFire"))
            e.CreateObject("posHellfire")->SetPosition(fire->position());
}
