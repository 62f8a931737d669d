/*
 * Picks one touch at a time for spending items, read from the live scene. Act, in the header,
 * first lets TapReadyItemGun fire a loaded gun, then asks Choose, which finds the densest group of
 * walking enemies and tries the buy bar before the item bar. A Drop without a `from` point means
 * no touch. Using the item bar spans several calls: one taps the toggle, later ones wait out the
 * slide, and the last returns the drag or tap with its target worked out afresh.
 */
#include "bots/item_user.h"

#include "bots/screen_targets.h"
#include "gameplay_ui/match_input.h"
#include "guns/gun_menu.h"
#include "items/cutter_pedestal.h"
#include "items/heavy_gun.h"
#include "items/item_cannon.h"
#include "items/item_button.h"
#include "match/enemy.h"
#include "match/game_controller.h"
#include "match/wave_scheduler.h"
#include "platform/box_collider2d.h"
#include "platform/camera.h"
#include "platform/collider2d.h"
#include "platform/engine.h"
#include "platform/layer_mask.h"
#include "platform/physics2d.h"
#include "platform/ray_collider.h"
#include "platform/ray_world.h"
#include "progress/inventory.h"

namespace {

constexpr float kPlaceRadius = 0.45f;  // clear of guns and of other item guns
constexpr float kGridStep = 0.3f;
constexpr float kItemGunGap = 0.65f;
// Counted in calls of Choose, which Act skips while its own cooldown of 9 runs. The toggle tap
// starts both countdowns, so with no gun tapped in between, Choose runs again on the 9th decision
// and the bar is used on the 14th at the earliest.
constexpr int kBarSlideDecisions = 6;

bool OnMap1() { return GameController::instance && GameController::instance->mapIndex == 1; }

// Null when the bar or the button is missing or inactive; Stock turns that into a stock of 0.
ItemButton* BarButton(int item) {
    engine::GameObject* bar = engine::Engine::Get().FindByName("ItemBar");
    engine::GameObject* o = bar ? bar->Find("ButtonItem" + std::to_string(item)) : nullptr;
    return o && o->activeInHierarchy() ? o->GetComponent<ItemButton>() : nullptr;
}

int Stock(int item) {
    ItemButton* b = BarButton(item);
    if (!b) return 0;
    // Map 1 has its own counts on the button, and only for items 1 and 2; the other items count as
    // out of stock there.
    if (OnMap1()) return item == 1 ? b->tutorialNumberItem1 : item == 2 ? b->tutorialNumberItem2 : 0;
    // Items are numbered from 1 here and from 0 in the enum, so item 1 becomes value 0.
    return Inventory::GetNumberItem(static_cast<ItemButtons>(item - 1));
}

engine::GameObject* LandGroup() {
    // The land is looked up from the parent of the wave scheduler's object, so without a scheduler
    // there is no land and the callers find nothing.
    const WaveScheduler* waves = WaveScheduler::instance.get();
    return waves ? waves->gameObject()->parent()->Find("Land") : nullptr;
}

// The item guns stand on the land pieces that carry them.
template <class T>
std::vector<T*> OnLand() {
    // Looks exactly two levels down, at the children of each piece; a gun nested deeper would be
    // missed.
    std::vector<T*> out;
    if (engine::GameObject* land = LandGroup())
        for (engine::GameObject* piece : land->children())
            for (engine::GameObject* child : piece->children())
                if (auto* c = child->GetComponent<T>(); c && child->activeInHierarchy()) out.push_back(c);
    return out;
}

// A waiting item-8 pedestal takes no taps, so the guns' crowding test does not see it.
bool NearItemGun(const engine::Vector3& p) {
    // The gap is measured between centres and the test is strict: 0.6 is too near, while 0.65
    // itself is allowed.
    for (const auto* gun : OnLand<HeavyGun>())
        if (engine::Vector3::Distance2D(gun->gameObject()->position(), p) < kItemGunGap) return true;
    for (const auto* pedestal : OnLand<CutterPedestal>())
        if (engine::Vector3::Distance2D(pedestal->gameObject()->position(), p) < kItemGunGap) return true;
    return false;
}

}  // namespace

std::optional<engine::Vector3> ItemUser::OnMap(const engine::Vector3& world) {
    engine::Camera* main = engine::Camera::main();
    // World points go through the CameraZoomMove child and not the main camera itself. Without
    // that child there is no screen point, and the callers give up their touch.
    engine::GameObject* zoom = main ? main->gameObject()->Find("CameraZoomMove") : nullptr;
    auto* camera = zoom ? zoom->GetComponent<engine::Camera>() : nullptr;
    if (!camera) return std::nullopt;
    const engine::Vector3 s = camera->WorldToScreenPoint(world);
    return engine::Vector3{s.x, s.y, 0};
}

// Takes each walking enemy in turn as a middle, gathers those within kGroupRadius of it, itself
// included, and averages their positions. With enemies at x = 0, 0.8 and 1.6 the outer two each
// gather 2, the middle one gathers 3, and the result is size 3 at x = 0.8. On an empty field the
// size stays 0, which falls below every threshold.
ItemUser::Group ItemUser::ThickestGroup(int& onField) {
    std::vector<engine::Vector3> at;
    if (const WaveScheduler* waves = WaveScheduler::instance.get(); waves && waves->enemyObjects)
        for (engine::GameObject* o : waves->enemyObjects->children())
            if (const Enemy* e = o->GetComponent<Enemy>(); e && Walking(*e)) at.push_back(o->position());
    onField = static_cast<int>(at.size());
    Group best;
    for (const engine::Vector3& p : at) {
        Group g{{}, 0};
        for (const engine::Vector3& q : at)
            if (engine::Vector3::Distance2D(p, q) <= kGroupRadius) {
                g.centre = g.centre + q;
                ++g.size;
            }
        // A strict comparison, so among equal groups the first one found stays. The size is at
        // least 1 here because each enemy counts itself, which keeps the division valid.
        if (g.size > best.size) best = {g.centre * (1.0f / static_cast<float>(g.size)), g.size};
    }
    return best;
}

std::optional<engine::Vector3> ItemUser::FreeLand() {
    engine::GameObject* land = LandGroup();
    if (!land) return std::nullopt;
    const engine::LayerMask landMask = engine::LayerMask::GetMask("Land");
    const engine::LayerMask guns = engine::LayerMask::GetMask("FireCreacker");
    // A grid over each piece's area, nearest the centre first.
    for (engine::GameObject* piece : land->children()) {
        const engine::GameObject* area = piece->Find("Area");
        const auto* box = area ? area->GetComponent<engine::BoxCollider2D>() : nullptr;
        if (!box) continue;
        const engine::Vector3& size = box->size;
        // Steps to each side of the centre, rounded down so the grid stays within the size. A
        // width of 2.0 gives 2.0 / 0.6 = 3.3, so 3 steps a side, reaching 0.9 out of 1.0.
        const int nx = static_cast<int>(size.x / (2 * kGridStep)), ny = static_cast<int>(size.y / (2 * kGridStep));
        for (int ring = 0; ring <= std::max(nx, ny); ++ring)
            for (int i = -std::min(ring, nx); i <= std::min(ring, nx); ++i)
                for (int j = -std::min(ring, ny); j <= std::min(ring, ny); ++j) {
                    // Cells inside the ring were tried in earlier rounds; only the square's edge
                    // is new. Ring 2 takes (2, 0) and skips (1, 1).
                    if (std::max(std::abs(i), std::abs(j)) != ring) continue;
                    // The grid is in the area's local units, while the limits and overlap tests
                    // below need the transformed point.
                    const engine::Vector3 p = area->TransformPoint({i * kGridStep, j * kGridStep, 0});
                    // Inside the view and clear of the HUD's rows and the item bar.
                    if (std::abs(p.x) > 3.9f || p.y > 1.8f || p.y < -0.4f || (p.x > 2.4f && p.y > 1.1f)) continue;
                    if (!engine::Engine::Get().physics().OverlapCircle(p, kPlaceRadius, landMask)) continue;
                    if (!engine::OverlapSphere(p, kPlaceRadius, guns).empty() || NearItemGun(p)) continue;
                    // The first fit wins, so pieces are tried in child order and a later piece is
                    // reached only when the earlier ones have no room.
                    return p;
                }
    }
    return std::nullopt;
}

bool ItemUser::Walking(const Enemy& e) {
    // Hit points are tested besides isDead, so an enemy at zero that is not yet marked dead draws
    // no item.
    return e.gameObject()->activeInHierarchy() && !e.isDead() && e.hitPoints > 0 && e.walkPath();
}

engine::GameObject* ItemUser::BarToggle(bool barOpen) {
    engine::GameObject* toggle = engine::Engine::Get().FindByName("ButtonItemBar");
    ItemButton* b = toggle ? toggle->GetComponent<ItemButton>() : nullptr;
    if (!b) return nullptr;
    // The flag is compared only after this call, so BarToggle is more than a lookup: it acts on
    // the button each time.
    b->SetIsEnableItem();
    return b->isEnableItem == barOpen ? toggle : nullptr;
}

// True only when the bar is open and the slide has been waited out. On false, `drop` either holds
// the tap on the toggle or has no `from`, which makes this decision pass without a touch.
bool ItemUser::OpenBar(Drop& drop) {
    if (BarToggle(true)) return barWait_ <= 0;
    // Asked a second time because a null above may mean a closed bar or a missing toggle; only the
    // closed bar is worth a tap.
    engine::GameObject* toggle = BarToggle(false);
    if (!toggle) return false;
    drop.from = ScreenPointOf(*toggle);
    drop.tapOnly = true;
    barWait_ = kBarSlideDecisions;
    return false;
}

// Where the item would go now, with the bar's button still to be found; none when it has no use.
std::optional<ItemUser::Drop> ItemUser::UseOf(int item, const Group& group, int onField) {
    if (Stock(item) <= 0) return std::nullopt;
    std::optional<engine::Vector3> to;
    switch (item) {
        case 1:
        case 2:
            if (group.size >= kSmallGroup) to = OnMap(group.centre);
            break;
        case 4:
            if (group.size >= kThickGroup) to = OnMap(group.centre);
            break;
        case 3:
        case 5:
            // The target stays empty here; FromItemBar fills it with the button's own point.
            if (onField >= kFullField) return Drop{std::nullopt, {}, true};
            break;
        default:
            // Choose passes items 1 to 8, so only 6 to 8 arrive here and map to indexes 0 to 2. A
            // new item number needs its own case, or it would index outside the array.
            if (!itemGunPlaced_[static_cast<std::size_t>(item - 6)])
                if (const auto land = FreeLand()) to = OnMap(*land);
    }
    if (!to) return std::nullopt;
    return Drop{std::nullopt, *to, false};
}

// The drop of the item from its button on the open bar.
std::optional<ItemUser::Drop> ItemUser::FromItemBar(int item, Drop use) {
    // The button is not checked for null: UseOf must have accepted the item in the same call, as
    // its stock is above 0 only when the button was found.
    const auto from = ScreenPointOf(*BarButton(item)->gameObject());
    if (!from) return std::nullopt;
    use.from = from;
    if (use.tapOnly) use.to = *from;
    // Set when the drag is chosen, not when the gun is seen standing, so the item is not dragged
    // twice. Nothing clears it, so each match needs a fresh ItemUser.
    if (item >= 6) itemGunPlaced_[static_cast<std::size_t>(item - 6)] = true;
    return use;
}

std::optional<ItemUser::Drop> ItemUser::FromBuyBar(const Group& group) {
    const MatchInput* buttons = MatchInput::instance.get();
    if (!buttons || group.size < kSmallGroup) return std::nullopt;
    const auto to = OnMap(group.centre);
    if (!to) return std::nullopt;
    // Slot 8 goes first as it needs the larger group. With 4 enemies together it is not ready, and
    // slot 7 is taken if a bomb is left.
    for (int slot : {8, 7}) {
        const bool ready = slot == 8 ? buttons->isFlight && group.size >= kThickGroup : buttons->numberBombs > 0;
        engine::GameObject* o = engine::Engine::Get().FindByName("Button_BuyFireCreacker" + std::to_string(slot));
        if (!ready || !o || !o->GetComponent<engine::RayCollider>()) continue;
        if (const auto from = ScreenPointOf(*o)) return Drop{from, *to, false};
    }
    return std::nullopt;
}

ItemUser::Drop ItemUser::Choose() {
    // Ticks before any return, so the slide is also waited out on calls that choose nothing.
    if (barWait_ > 0) --barWait_;
    if (GameController::isEndGame || !GameController::instance || !GameController::instance->isUseItem) return {};
    int onField = 0;
    const Group group = ThickestGroup(onField);
    if (auto drop = FromBuyBar(group)) return *drop;
    if (onField == 0) return {};
    // The bar opens only for an item about to be used: open, it hides the guns beneath it.
    for (int item : {6, 7, 8, 4, 5, 3, 2, 1}) {
        const auto use = UseOf(item, group, onField);
        if (!use) continue;
        Drop open;
        // Ends the search even when `open` is empty: while the bar slides, no item lower in the
        // order is tried.
        if (!OpenBar(open)) return open;
        if (auto drop = FromItemBar(item, *use)) return *drop;
    }
    return {};
}

bool ItemUser::CloseBar(engine::HeadlessRunner& run) {
    // Only an open bar yields a toggle here, so the tap cannot open a closed one.
    engine::GameObject* toggle = BarToggle(true);
    const auto at = toggle ? ScreenPointOf(*toggle) : std::nullopt;
    if (!at) return false;
    run.Tap(*at);
    return true;
}

// Act calls this before looking at its cooldown, and a tap here does not restart it, so loaded
// guns fire between item uses.
bool ItemUser::TapReadyItemGun(engine::HeadlessRunner& run) {
    int onField = 0;
    ThickestGroup(onField);
    // The first loaded item-7 gun holds the game until it is tapped, enemies or not.
    const bool lesson = MatchInput::instance && MatchInput::instance->typePauseOld == "PauseItem7";
    if (onField == 0 && !lesson) return false;
    std::optional<engine::Vector3> tap;
    for (HeavyGun* gun : OnLand<HeavyGun>())
        if (!tap && gun->isCheckLoadFinish) tap = OnMap(gun->gameObject()->position());
    // During the lesson only a loaded item-7 gun will do; a pedestal must not take the tap in its
    // place.
    if (lesson && !tap) return false;
    for (CutterPedestal* p : OnLand<CutterPedestal>()) {
        const auto* collider = p->gameObject()->GetComponent<engine::RayCollider>();
        if (!tap && p->isFinishGun && collider && collider->enabled && p->traArrow && p->traArrow->activeSelf())
            tap = OnMap(p->gameObject()->position());
    }
    if (!tap) return false;
    run.Tap(*tap);
    return true;
}

// Works over several calls: while the menu is closed it taps the cannon, and once the menu counts
// as open it taps the button. Calls made before the menu has opened tap the cannon again.
bool ItemUser::AnswerCannonLesson(engine::HeadlessRunner& run) {
    if (!GameController::instance || !GameController::instance->isTutorialItem6) return false;
    const GunMenu* menu = GunMenu::instance.get();
    engine::GameObject* fire = menu && menu->menuButton ? menu->menuButton->Find("ButtonHellFire") : nullptr;
    std::optional<engine::Vector3> tap;
    if (fire && menu->IsOpen(0.01f)) {
        tap = ScreenPointOf(*fire);
    } else {
        const MatchInput* buttons = MatchInput::instance.get();
        if (buttons && buttons->objectGunParent)
            for (engine::GameObject* gun : buttons->objectGunParent->children())
                if (!tap && gun->activeInHierarchy() && gun->GetComponent<ItemCannon>()) tap = OnMap(gun->position());
    }
    if (!tap) return false;
    run.Tap(*tap);
    return true;
}
