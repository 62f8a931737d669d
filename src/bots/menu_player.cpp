#include "bots/menu_player.h"

#include "bots/match_session.h"
#include "bots/menu_run.h"
#include "bots/screen_targets.h"
#include "match/game_controller.h"
#include "menu/map_board.h"
#include "menu/menu_controller.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ray_collider.h"
#include "platform/screen.h"
#include "progress/game_data.h"
#include "progress/game_state.h"

namespace {

constexpr int kTapPause = 20;        // frames between taps, as a hand moves
constexpr int kPanelSettle = 200;    // frames the end panel takes to come up with its buttons
constexpr float kDragPixels = 300;
constexpr float kScreenMargin = 40;
constexpr float kStill = 0.5f;       // pixels a map button may move in a frame and count as at rest

bool OnScreen(const engine::Vector3& p) {
    return p.x > kScreenMargin && p.x < static_cast<float>(engine::Screen::width) - kScreenMargin;
}

}  // namespace

MenuPlayer::MenuPlayer(std::unique_ptr<MatchBot> matchBot, int map, std::optional<Difficulty> difficulty)
    : matchBot_(std::move(matchBot)), map_(map), difficulty_(difficulty) {}

bool MenuPlayer::TapNamed(engine::HeadlessRunner& run, const std::string& name) {
    const engine::GameObject* o = run.engine().FindByName(name);
    const auto at = o ? ScreenPointOf(*o) : std::nullopt;
    if (!at) return false;
    run.Tap(*at);
    waitFrames_ = kTapPause;
    return true;
}

void MenuPlayer::BeforeFrame(engine::HeadlessRunner& run) {
    if (done_ || !problem_.empty()) return;
    if (waitFrames_ > 0) {
        --waitFrames_;
        return;
    }
    const std::string& scene = run.engine().scenes().activeSceneName();
    if (scene == "GamePlay" && GameController::instance) {
        InMatch(run);
    } else if (scene == "Menu" && MenuController::instance) {
        InMenu(run);
    }
}

void MenuPlayer::InMatch(engine::HeadlessRunner& run) {
    if (GameController::instance->mapIndex != map_ && !backTapped_) {
        problem_ = "the menu opened map " + std::to_string(GameController::instance->mapIndex) + " for map " +
                   std::to_string(map_);
        return;
    }
    if (!GameController::isEndGame) {
        matchBot_->BeforeFrame(run);
        return;
    }
    if (++endFrames_ < kPanelSettle) return;
    // An ad over the end panel is closed first (its close button shows once it may be closed); a
    // tap that the panel did not take is tried again.
    const engine::GameObject* adClose = run.engine().FindByName("btnHouseAdClose");
    if (adClose && adClose->activeInHierarchy()) {
        TapNamed(run, "btnHouseAdClose");
        return;
    }
    if (backTapped_ && endFrames_ % kPanelSettle != 0) return;
    backTapped_ = TapNamed(run, "Back Map") || backTapped_;
}

void MenuPlayer::InMenu(engine::HeadlessRunner& run) {
    if (backTapped_) {
        done_ = MapSelectOpen();
        return;
    }
    if (MenuController::instance->isLoadScene) return;
    if (!MapSelectOpen()) {
        // Once tapped the play button stops answering while the board slides in; a second tap would
        // land on whatever the board brings under it.
        const engine::GameObject* play = run.engine().FindByName("ButtonPlay");
        const auto* collider = play ? play->GetComponent<engine::RayCollider>() : nullptr;
        if (collider && collider->enabled) TapNamed(run, "ButtonPlay");
        return;
    }
    const int wanted = difficulty_ ? static_cast<int>(*difficulty_) + 1 : GameData::levelGcoin;
    if (wanted != GameData::levelGcoin) {
        ChooseDifficulty(run, wanted);
        return;
    }
    ChooseMap(run);
}

void MenuPlayer::ChooseDifficulty(engine::HeadlessRunner& run, int level) {
    if (!MenuController::DifficultyAvailable(level)) {
        const auto easier = static_cast<Difficulty>(level - 2);
        problem_ = std::string(DifficultyName(static_cast<Difficulty>(level - 1))) + " is still locked in this save (it opens once " +
                   DifficultyName(easier) + "'s map 11 is open)";
        return;
    }
    const auto& button = MenuController::instance->difficultyButtons[static_cast<std::size_t>(level - 1)];
    const auto at = button ? ScreenPointOf(*button) : std::nullopt;
    if (!at) return;
    run.Tap(*at);
    waitFrames_ = kTapPause;
}

void MenuPlayer::ChooseMap(engine::HeadlessRunner& run) {
    if (map_ > GameState::GetMapMax()) {
        problem_ = "map " + std::to_string(map_) + " is still locked in this save";
        return;
    }
    const engine::GameObject* button = MapBoard::instance ? MapBoard::instance->MapButton(map_) : nullptr;
    if (!button) return;
    const auto at = ScreenPointOf(*button);
    // Tap only a board at rest: a tap while it still glides lands on whatever has moved under it.
    const bool still = lastButtonAt_ && at && engine::Vector3::Distance2D(*lastButtonAt_, *at) < kStill;
    lastButtonAt_ = at;
    // The rail of the canvas's right column covers part of the board, and takes taps there.
    if (at && OnScreen(*at) && TapTarget(*at) == button) {
        if (still) {
            run.Tap(*at);
            waitFrames_ = kTapPause;
        }
        return;
    }
    // Off screen: drag the board towards it, slowly enough that it does not fling far.
    const float mid = static_cast<float>(engine::Screen::width) / 2, y = static_cast<float>(engine::Screen::height) / 2;
    const float way = button->position().x > 0 ? -kDragPixels : kDragPixels;
    run.PointerDown({mid, y, 0});
    for (int i = 1; i <= 10; ++i) run.PointerMove({mid + way * static_cast<float>(i) / 10, y, 0});
    run.PointerMove({mid + way, y, 0});
    run.PointerUp({mid + way, y, 0});
    waitFrames_ = kTapPause + 12;
}
