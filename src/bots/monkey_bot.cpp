#include "bots/monkey_bot.h"

#include "bots/screen_targets.h"
#include "gameplay_ui/match_input.h"
#include "match/game_controller.h"
#include "platform/engine.h"
#include "platform/screen.h"
#include "platform/ui_button.h"
#include "tutorial/tutorial.h"

namespace {

void CollectButtons(engine::GameObject& object, std::vector<engine::Button*>& out) {
    if (!object.activeInHierarchy()) return;
    if (auto* button = object.GetComponent<engine::Button>(); button && button->enabled) out.push_back(button);
    for (engine::GameObject* child : object.children()) CollectButtons(*child, out);
}

}  // namespace

// The engine's random source is the game's; the monkey has its own, so its moves do not shift the game's draws.
MonkeyBot::MonkeyBot(std::uint32_t seed) : random_(seed ^ 0x6d6f6e6bU) {}

int MonkeyBot::Pick(int count) { return count <= 1 ? 0 : static_cast<int>(random_() % static_cast<std::uint32_t>(count)); }

float MonkeyBot::Between(float low, float high) {
    return low + (high - low) * static_cast<float>(random_() >> 8) / static_cast<float>(1 << 24);
}

engine::Vector3 MonkeyBot::AnyPoint() {
    // A little past the edges too: a touch may land on the border of the screen.
    return {Between(-4, static_cast<float>(engine::Screen::width) + 4), Between(-4, static_cast<float>(engine::Screen::height) + 4), 0};
}

void MonkeyBot::Drag(engine::HeadlessRunner& run, const engine::Vector3& from, const engine::Vector3& to, int moves) {
    run.PointerDown(from);
    for (int i = 1; i <= moves; ++i) run.PointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves)));
    run.PointerUp(to);
    waitFrames_ = moves + 2;
}

bool MonkeyBot::DragFromBuyBar(engine::HeadlessRunner& run) {
    const MatchInput* buttons = MatchInput::instance.get();
    if (!buttons || buttons->objectOpenBuyGun.empty()) return false;
    const auto& slot = buttons->objectOpenBuyGun[static_cast<std::size_t>(Pick(static_cast<int>(buttons->objectOpenBuyGun.size())))];
    const auto from = slot ? ScreenPointOf(*slot) : std::nullopt;
    if (!from) return false;
    Drag(run, *from, AnyPoint(), 2 + Pick(6));
    return true;
}

// The item bar's toggle, shop and item buttons, and the air-strike slot: a tap or a drag to anywhere.
bool MonkeyBot::PressItemBar(engine::HeadlessRunner& run) {
    std::vector<engine::GameObject*> targets;
    engine::Engine& e = engine::Engine::Get();
    for (const char* name : {"ButtonItemBar", "Button_BuyFireCreacker8"})
        if (engine::GameObject* o = e.FindByName(name)) targets.push_back(o);
    if (engine::GameObject* bar = e.FindByName("ItemBar"))
        for (engine::GameObject* child : bar->children())
            if (child->activeInHierarchy()) targets.push_back(child);
    if (targets.empty()) return false;
    const auto from = ScreenPointOf(*targets[static_cast<std::size_t>(Pick(static_cast<int>(targets.size())))]);
    if (!from) return false;
    if (Pick(3) == 0) {
        run.Tap(*from);
    } else {
        Drag(run, *from, AnyPoint(), 2 + Pick(6));
    }
    return true;
}

bool MonkeyBot::PressAnyButton(engine::HeadlessRunner& run) {
    std::vector<engine::Button*> buttons;
    for (engine::GameObject* root : engine::Engine::Get().Roots()) CollectButtons(*root, buttons);
    if (buttons.empty()) return false;
    return TapHudButton(run, *buttons[static_cast<std::size_t>(Pick(static_cast<int>(buttons.size())))]);
}

bool MonkeyBot::TapAnyGun(engine::HeadlessRunner& run) {
    const MatchInput* buttons = MatchInput::instance.get();
    if (!buttons || !buttons->objectGunParent || buttons->objectGunParent->childCount() == 0) return false;
    const auto& guns = buttons->objectGunParent->children();
    const auto at = ScreenPointOf(*guns[static_cast<std::size_t>(Pick(static_cast<int>(guns.size())))]);
    if (!at) return false;
    run.Tap(*at);
    return true;
}

// One decision in three while a lesson holds the game.
bool MonkeyBot::FollowTutorial(engine::HeadlessRunner& run) {
    const Tutorial* tutorial = Tutorial::instance.get();
    if (!tutorial || !(tutorial->isTutorial || tutorial->isAddGun) || Pick(3) != 0) return false;
    tutorial_.Act(run, [this](engine::HeadlessRunner& r, const engine::Vector3& from, const engine::Vector3& to) { Drag(r, from, to, 3); });
    waitFrames_ = std::max(waitFrames_, 10);
    return true;
}

void MonkeyBot::Act(engine::HeadlessRunner& run) {
    if (FollowTutorial(run)) return;
    // A paused game shows little but its panel's buttons; pressing them is how play goes on.
    const bool frozen = engine::Time::timeScale() == 0;
    const int roll = frozen && Pick(2) == 0 ? 60 : Pick(100);
    bool acted = true;
    if (roll < 25) {
        run.Tap(AnyPoint());
    } else if (roll < 37) {
        acted = DragFromBuyBar(run);
    } else if (roll < 45) {
        acted = PressItemBar(run);
    } else if (roll < 60) {
        acted = TapAnyGun(run);
    } else if (roll < 75) {
        acted = PressAnyButton(run);
    } else if (roll < 82) {
        Drag(run, AnyPoint(), AnyPoint(), 1 + Pick(20));  // pans, swipes and long holds
    } else if (roll < 85) {
        run.PressBack();
    } else if (roll < 88) {
        // Away from the game and back (a call, another app) before the next frame.
        run.SendApplicationPause(true);
        run.SendApplicationPause(false);
    } else {
        acted = false;
    }
    waitFrames_ = std::max(waitFrames_, acted ? 2 : 0) + Pick(40);
}

void MonkeyBot::BeforeFrame(engine::HeadlessRunner& run) {
    if (!GameController::instance) return;  // the match scene only: the way there is not under test
    if (waitFrames_ > 0) {
        --waitFrames_;
        return;
    }
    Act(run);
}
