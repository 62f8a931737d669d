/*
 * Uses one item from the item bar by touches, spread over many frames. Step is called again and
 * again: it waits until the item can be used, opens the bar, queues a tap or drag, and some frames
 * later takes a fallen stock as proof that the item was used. After that, further calls tap the
 * gun that items 7 and 8 leave on the map. One countdown, waitFrames_, serves the bar's slide, the
 * drop and the pause between gun taps.
 */
#include "bots/item_drop.h"

#include <algorithm>

#include "bots/item_user.h"
#include "bots/screen_targets.h"
#include "items/item_button.h"
#include "match/enemy.h"
#include "match/game_controller.h"
#include "match/wave_scheduler.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/layer_mask.h"
#include "platform/ray_world.h"
#include "progress/inventory.h"

namespace {

constexpr int kBarSlideFrames = 30;
constexpr int kDragFrames = 5;
constexpr int kFireWaitFrames = 10;
constexpr float kAhead = 0.8f;       // how far ahead of the leading enemy a bomb is dropped
constexpr float kPlaceRadius = 0.3f;  // a gun place with a gun within this is taken

// Items are numbered from 1 here but the enum counts from 0, so item 3 reads stock 2.
int Stock(int item) { return Inventory::GetNumberItem(static_cast<ItemButtons>(item - 1)); }

bool AnyEnemyWalking() {
    const WaveScheduler* waves = WaveScheduler::instance.get();
    if (!waves || !waves->enemyObjects) return false;
    for (engine::GameObject* o : waves->enemyObjects->children())
        if (const Enemy* e = o->GetComponent<Enemy>(); e && ItemUser::Walking(*e)) return true;
    return false;
}

// The middle of the map's view, clear of its edges, the top row and the item and buy bars.
bool InView(const engine::Vector3& screen) {
    engine::Rect view;
    // The camera covering the most pixels is taken as the map's view. If it is 1000 by 500 pixels
    // from the origin, points between 200 and 800 across and 150 and 425 up are accepted.
    for (const engine::Camera* camera : engine::Camera::all()) {
        const engine::Rect r = camera->pixelRect();
        if (r.width * r.height > view.width * view.height) view = r;
    }
    return screen.x > view.x + 0.2f * view.width && screen.x < view.x + 0.8f * view.width &&
           screen.y > view.y + 0.3f * view.height && screen.y < view.y + 0.85f * view.height;
}

// A point of the road a little ahead of the oldest enemy whose way lies in view.
std::optional<engine::Vector3> AheadOfTheEnemies() {
    const WaveScheduler* waves = WaveScheduler::instance.get();
    if (!waves || !waves->enemyObjects) return std::nullopt;
    for (engine::GameObject* o : waves->enemyObjects->children()) {
        const Enemy* e = o->GetComponent<Enemy>();
        if (!e || !ItemUser::Walking(*e)) continue;
        const engine::Vector3 at = o->position(), next = e->GetPointMoveCurrent();
        const float length = engine::Vector3::Distance2D(next, at);
        // Moves at most kAhead towards the next path point and never past it, as the road may turn
        // there. With the point 2 away it goes 0.8 / 2 = 0.4 of the way; with it 0.5 away it goes
        // all the way. A length of 0 would divide by zero, so the enemy's own position is used.
        const engine::Vector3 ahead = length > 0 ? at + (next - at) * (std::min(length, kAhead) / length) : at;
        const auto screen = ItemUser::OnMap(ahead);
        if (screen && InView(*screen)) return screen;
    }
    return std::nullopt;
}

std::optional<engine::Vector3> FreeGunPlace() {
    const WaveScheduler* waves = WaveScheduler::instance.get();
    engine::GameObject* places = waves ? waves->gameObject()->parent()->Find("GunPlaces") : nullptr;
    if (!places) return std::nullopt;
    const engine::LayerMask guns = engine::LayerMask::GetMask("FireCreacker");
    // A place counts as free when no collider on the gun layer lies within kPlaceRadius of it; the
    // first such place is taken.
    for (engine::GameObject* place : places->children())
        if (engine::OverlapSphere(place->position(), kPlaceRadius, guns).empty()) return ItemUser::OnMap(place->position());
    return std::nullopt;
}

}  // namespace

// Items 3 and 5 have no target because Queue uses them with a tap on their button. Items 1, 2 and
// 4 reach the default and go on the road.
std::optional<engine::Vector3> ItemDrop::Target() const {
    switch (item_) {
        case 3:
        case 5: return std::nullopt;
        case 6: return FreeGunPlace();
        case 7:
        case 8: {
            const auto land = ItemUser::FreeLand();
            return land ? ItemUser::OnMap(*land) : std::nullopt;
        }
        default: return AheadOfTheEnemies();
    }
}

ItemDrop::State ItemDrop::Step(engine::HeadlessRunner& run, std::string& problem) {
    if (dropped_) {
        FireWhenReady(run);
        return State::dropped;
    }
    // The step that brings the countdown to 0 goes on at once: from 7, six calls return waiting
    // and the seventh acts.
    if (waitFrames_ > 0 && --waitFrames_ > 0) return State::waiting;
    // An empty stockBefore_ means no touches of the drop are queued yet, so Queue tries again,
    // also after the bar has slid open.
    if (!stockBefore_) return Queue(run, problem);
    // Once a drop has been queued it is not repeated: after a failure, another call would only
    // look at the stock again.
    dropped_ = Stock(item_) < *stockBefore_;
    if (!dropped_) problem = "item " + std::to_string(item_) + " was not taken where it was dropped";
    return dropped_ ? State::dropped : State::failed;
}

// A tap takes two frames and the gun a few more to answer, so a tap waits for the last one's answer.
void ItemDrop::FireWhenReady(engine::HeadlessRunner& run) {
    if (item_ < 7 || (waitFrames_ > 0 && --waitFrames_ > 0)) return;
    if (ItemUser::TapReadyItemGun(run)) waitFrames_ = kFireWaitFrames;
}

// Opens the bar, or queues the touches of the drop once it is open.
ItemDrop::State ItemDrop::Queue(engine::HeadlessRunner& run, std::string& problem) {
    const bool onRoad = item_ == 1 || item_ == 2 || item_ == 4;
    // These conditions can come true later in the match, so they give waiting and not failed. They
    // come before the bar is touched, so it stays closed until there is a use for it.
    if (!GameController::instance || !GameController::instance->isUseItem || !AnyEnemyWalking() ||
        (onRoad && !AheadOfTheEnemies()))
        return State::waiting;
    if (engine::GameObject* toggle = ItemUser::BarToggle(false)) {
        // The drop is not queued in this call, since the buttons are still to slide into place.
        // After the wait Queue starts again from the top.
        if (const auto at = ScreenPointOf(*toggle)) run.Tap(*at);
        waitFrames_ = kBarSlideFrames;
        return State::waiting;
    }
    engine::GameObject* bar = run.engine().FindByName("ItemBar");
    engine::GameObject* button = bar ? bar->Find("ButtonItem" + std::to_string(item_)) : nullptr;
    const auto from = button && button->activeInHierarchy() ? ScreenPointOf(*button) : std::nullopt;
    if (!from) {
        problem = "the item bar shows no item " + std::to_string(item_);
        return State::failed;
    }
    if (Stock(item_) <= 0) {
        problem = "the save has no item " + std::to_string(item_) + " (prefs set item" + std::to_string(item_) + " 3)";
        return State::failed;
    }
    const bool tapOnly = item_ == 3 || item_ == 5;
    // A tapped item takes its own button as the target, so the check for a missing target applies
    // only to dragged ones.
    const auto to = tapOnly ? from : Target();
    if (!to) {
        problem = "there is no room on screen to drop item " + std::to_string(item_);
        return State::failed;
    }
    if (tapOnly) {
        run.Tap(*from);
    } else {
        // Five pointer events, in step with kDragFrames. A drag from (100, 50) to (300, 250)
        // passes (200, 150), then stays on the target for a second move before the release.
        run.PointerDown(*from);
        run.PointerMove(*from + (*to - *from) * 0.5f);
        run.PointerMove(*to);
        run.PointerMove(*to);
        run.PointerUp(*to);
    }
    // The touches are only queued so far, so this is still the stock from before the drop.
    stockBefore_ = Stock(item_);
    // Two frames more than the drag, so the release has been handled before the stock is compared.
    waitFrames_ = kDragFrames + 2;
    return State::waiting;
}
