#include "bots/reference_bot.h"

#include <algorithm>

#include "bots/screen_targets.h"
#include "gameplay_ui/match_input.h"
#include "guns/gun.h"
#include "guns/gun_menu.h"
#include "match/game_controller.h"
#include "match/wave_scheduler.h"
#include "shop/shop_controller.h"

namespace {

// Kinds in buying order, one per gun place; the plan repeats when the map has more places.
constexpr int kPlan[] = {1, 1, 4, 3, 1, 6, 4, 5, 3, 6};
constexpr int kThinkEvery = 10;    // frames between decisions
constexpr int kMenuPatience = 90;  // frames to wait for the gun menu to slide in
constexpr int kShopPatience = 60;  // frames for the shop to slide away
constexpr int kBarSlideFrames = 30;  // for the item bar to slide away

engine::GameObject* MapCopy() {
    const WaveScheduler* waves = WaveScheduler::instance.get();
    return waves ? waves->gameObject()->parent() : nullptr;
}

std::vector<engine::GameObject*> GunPlaces() {
    engine::GameObject* map = MapCopy();
    engine::GameObject* places = map ? map->Find("GunPlaces") : nullptr;
    return places ? places->children() : std::vector<engine::GameObject*>{};
}

bool EnemiesOnField() {
    const WaveScheduler* waves = WaveScheduler::instance.get();
    return waves && waves->enemyObjects && waves->enemyObjects->childCount() > 0;
}

// The menu counts as open when its button group is within 0.01 units of its resting point, so the
// button is not tapped while the group still slides.
bool MenuOpen() {
    const GunMenu* menu = GunMenu::instance.get();
    if (!menu || !menu->menuButton || !menu->posMenuButtonAppear) return false;
    return engine::Vector3::Distance2D(menu->menuButton->position(), menu->posMenuButtonAppear->position()) < 0.01f;
}

}  // namespace

std::vector<Gun*> ReferenceBot::GunsInPlay() const {
    std::vector<Gun*> guns;
    const MatchInput* buttons = MatchInput::instance.get();
    if (!buttons || !buttons->objectGunParent) return guns;
    for (engine::GameObject* child : buttons->objectGunParent->children())
        if (auto* gun = child->GetComponent<Gun>(); gun && child->activeSelf()) guns.push_back(gun);
    return guns;
}

void ReferenceBot::Drag(engine::HeadlessRunner& run, const engine::Vector3& from, const engine::Vector3& to) {
    run.PointerDown(from);
    run.PointerMove(from + (to - from) * 0.5f);
    run.PointerMove(to);
    run.PointerMove(to);
    run.PointerUp(to);
    waitFrames_ = 8;
}

bool ReferenceBot::BuyNextGun(engine::HeadlessRunner& run, int cash) {
    const auto places = GunPlaces();
    const MatchInput* buttons = MatchInput::instance.get();
    if (placesUsed_ >= places.size() || !buttons) return false;
    // The plan has ten kinds, so the eleventh place (placesUsed_ 10) wraps to index 0, kind 1.
    // Kinds start at 1 and the price and slot lists at 0, so kind 4 reads entry 3.
    const int kind = kPlan[placesUsed_ % std::size(kPlan)];
    const auto k = static_cast<std::size_t>(kind - 1);
    if (k >= buttons->gunPrices.size() || cash < buttons->gunPrices[k]) return false;
    const auto slot = ScreenPointOf(*buttons->objectOpenBuyGun[k]);
    const auto place = ScreenPointOf(*places[placesUsed_]);
    if (!slot || !place) return false;
    Drag(run, *slot, *place);
    ++placesUsed_;
    return true;
}

// A gun under the open item bar or the gun menu takes no tap: a tap there presses what covers it.
bool ReferenceBot::UpgradeOrFire(engine::HeadlessRunner& run, int cash) {
    Gun* pick = nullptr;
    std::optional<engine::Vector3> pickAt;
    bool covered = false;
    menuButton_ = nullptr;
    for (Gun* gun : GunsInPlay()) {
        if (gun->isUpgrading || gun->isHellFiring) continue;
        const bool fire = gun->hellFire >= 100 && EnemiesOnField() && TutorialFollower::HellFireFree();
        const bool upgrade = gun->levelIndex < 4 && gun->moneyUpLevel <= cash && (!pick || gun->moneyUpLevel < pick->moneyUpLevel);
        if (!fire && !upgrade) continue;
        const auto at = ScreenPointOf(*gun->gameObject());
        if (!at || TapTarget(*at) != gun->gameObject()) {
            covered = true;
            continue;
        }
        pick = gun;
        pickAt = at;
        menuButton_ = fire ? "ButtonHellFire" : "ButtonUpgrade";
        if (fire) break;
    }
    if (!pick) {
        if (!covered || !items_.CloseBar(run)) return false;
        waitFrames_ = kBarSlideFrames;
        return true;
    }
    run.Tap(*pickAt);
    menuTarget_ = *pickAt;
    step_ = Step::MenuOpening;
    menuWait_ = kMenuPatience;
    return true;
}

void ReferenceBot::PressMenuButton(engine::HeadlessRunner& run) {
    const GunMenu* menu = GunMenu::instance.get();
    engine::GameObject* button = menu && menu->menuButton ? menu->menuButton->Find(menuButton_) : nullptr;
    if (const auto at = button ? ScreenPointOf(*button) : std::nullopt) run.Tap(*at);
    step_ = Step::Idle;
    waitFrames_ = 4;
}

// Hell Fire leaves the gun menu open over the lower map, where a tap meant for a gun would press the
// menu's buttons instead (its Sell among them): a player closes it first by tapping bare ground.
bool ReferenceBot::CloseMenuLeftOpen(engine::HeadlessRunner& run) {
    if (!MenuOpen()) return false;
    const auto ground = BareGroundPoint();
    if (!ground) return false;
    run.Tap(*ground);
    waitFrames_ = 4;
    return true;
}

// A tap on an item that ran out opens the shop over the paused match: close it and play on.
bool ReferenceBot::CloseShop(engine::HeadlessRunner& run) {
    if (!ShopController::isShopOn || !ShopController::instance) return false;
    engine::GameObject* close = ShopController::instance->objShop->Find("Button_CloseShop");
    const auto at = close ? ScreenPointOf(*close) : std::nullopt;
    if (at) run.Tap(*at);
    waitFrames_ = kShopPatience;
    return true;
}

void ReferenceBot::BeforeFrame(engine::HeadlessRunner& run) {
    if (!GameController::instance) return;
    if (waitFrames_ > 0) {
        --waitFrames_;
        return;
    }
    // A shop opened in the frame the last enemy fell holds the clock that would bring the end panel.
    if (CloseShop(run) || GameController::isEndGame) return;
    if (step_ == Step::MenuOpening) {
        if (MenuOpen()) {
            PressMenuButton(run);
        } else if (--menuWait_ <= 0) {
            step_ = Step::Idle;
        }
        return;
    }
    if (run.engine().frameCount() % kThinkEvery != 0) return;
    auto drag = [this](engine::HeadlessRunner& r, const engine::Vector3& from, const engine::Vector3& to) { Drag(r, from, to); };
    // A lesson's hand may point into the open gun menu.
    if (tutorial_.Act(run, drag)) return;
    if (items_.AnswerCannonLesson(run)) {
        waitFrames_ = 4;
        return;
    }
    if (CloseMenuLeftOpen(run)) return;
    if (videos_.Act(run)) {
        waitFrames_ = 4;
        return;
    }
    if (TutorialFollower::ItemsFree() && items_.Act(run, drag)) return;
    const int cash = GameController::instance->GetMoney();
    if (!BuyNextGun(run, cash)) UpgradeOrFire(run, cash);
}
