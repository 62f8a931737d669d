#include "bots/upgrade_buyer.h"

#include "bots/screen_targets.h"
#include "gameplay_ui/info_board.h"
#include "gameplay_ui/match_input.h"
#include "gameplay_ui/upgrade_panel.h"
#include "match/game_controller.h"
#include "platform/game_object.h"
#include "progress/game_data.h"
#include "progress/inventory.h"

namespace {

// The kinds the bots build, most used first; kind 2 last, as neither plan leans on it.
constexpr int kKinds[] = {1, 4, 3, 6, 5, 2};
constexpr int kSettleFrames = 60;  // the match's opening before the pause button answers
constexpr int kTapPause = 20;
constexpr int kPatience = 120;     // frames to wait for the panel before playing without upgrades

// The kind whose next level is cheapest among those the balance pays; 0 when none.
int CheapestAffordable() {
    int best = 0, bestPrice = 0;
    for (const int k : kKinds) {
        if (GameData::GetLevelIndex(k) >= UpgradePanel::kMaxLevel) continue;
        const int price = InfoBoard::GetGunPrice(k);
        if (price > Inventory::GetCoin() || (best && price >= bestPrice)) continue;
        best = k;
        bestPrice = price;
    }
    return best;
}

}  // namespace

int NextUpgradePrice() {
    int cheapest = 0;
    for (const int k : kKinds) {
        if (GameData::GetLevelIndex(k) >= UpgradePanel::kMaxLevel) continue;
        const int price = InfoBoard::GetGunPrice(k);
        if (!cheapest || price < cheapest) cheapest = price;
    }
    return cheapest;
}

UpgradeBuyer::UpgradeBuyer(std::unique_ptr<MatchBot> player) : player_(std::move(player)) {}

bool UpgradeBuyer::TapPanel(engine::HeadlessRunner& run, const std::string& path) {
    engine::GameObject* o = UpgradePanel::instance ? UpgradePanel::instance->gameObject()->Find(path) : nullptr;
    const auto at = o ? ScreenPointOf(*o) : std::nullopt;
    if (!at) return false;
    run.Tap(*at);
    waitFrames_ = kTapPause;
    return true;
}

void UpgradeBuyer::BeforeFrame(engine::HeadlessRunner& run) {
    if (step_ == Step::Playing || !GameController::instance || GameController::isEndGame) {
        player_->BeforeFrame(run);
        return;
    }
    if (waitFrames_ > 0) {
        --waitFrames_;
        return;
    }
    switch (step_) {
        case Step::Settle:
            waitFrames_ = kSettleFrames;
            step_ = CheapestAffordable() ? Step::Opening : Step::Playing;
            break;
        case Step::Opening: Open(run); break;
        case Step::Choosing: Choose(run); break;
        case Step::Buying: Buy(run); break;
        case Step::Closing:
            if (!UpgradePanel::IsOpen()) step_ = Step::Playing;
            else if (!TapPanel(run, "Button_CloseUpgrade")) step_ = Step::Playing;
            break;
        case Step::Playing: break;
    }
}

void UpgradeBuyer::Open(engine::HeadlessRunner& run) {
    if (UpgradePanel::IsOpen()) {
        step_ = Step::Choosing;
        return;
    }
    const MatchInput* buttons = MatchInput::instance.get();
    if (++patience_ > kPatience || !buttons || !buttons->buttonPause) {
        step_ = Step::Playing;
        return;
    }
    if (patience_ == 1 && TapHudButton(run, *buttons->buttonPause)) waitFrames_ = kTapPause;
    if (patience_ == kPatience / 2) patience_ = 0;  // the tap missed: try it again
}

void UpgradeBuyer::Choose(engine::HeadlessRunner& run) {
    kind_ = CheapestAffordable();
    if (!kind_) {
        step_ = Step::Closing;
        return;
    }
    step_ = TapPanel(run, "KindButtons/Kind" + std::to_string(kind_)) ? Step::Buying : Step::Closing;
}

void UpgradeBuyer::Buy(engine::HeadlessRunner& run) {
    if (GameData::indexChooseGun != kind_) {
        step_ = Step::Closing;
        return;
    }
    step_ = TapPanel(run, "Button_UpgradeGun") ? Step::Choosing : Step::Closing;
}
