/*
 * Builds a small GamePlay scene in code and gives tests the steps to run a match to its end and
 * read the end-game panel. SetUp creates the engine and registers the scene builders, and
 * StartMatch stores the map and triggers BuildScene through a scene load. The RunUntil helpers
 * then step frames until the panel or the win display is done, after which the readers make sense.
 * The panel is read by child position, so those readers depend on its layout.
 */
#include "support/gameplay_fixture.h"

#include "gameplay_ui/match_input.h"
#include "gameplay_ui/mission_line.h"
#include "guns/gun_menu.h"
#include "match/wave_scheduler.h"
#include "platform/drawing_components.h"
#include "platform/memory_settings_store.h"
#include "platform/player_prefs.h"
#include "progress/game_data.h"
#include "rewards/health_video.h"
#include "rewards/rate_us.h"
#include "scenes/gameplay_scene.h"
#include "tutorial/video_tour.h"

using engine::GameObject;


void GamePlayFixture::SetUp() {
    engine::PlayerPrefs::Use(std::make_shared<engine::MemorySettingsStore>());
    GameData::xGcoin = 1;
    GameData::levelGcoin = 1;
    runner_ = std::make_unique<engine::HeadlessRunner>();
    // Loading the menu builds nothing and only counts, which is enough to tell that a match
    // returned there.
    runner_->engine().scenes().Register("Menu", [this](engine::Engine&) { ++menuLoads; });
    runner_->engine().scenes().Register("GamePlay", [this](engine::Engine& e) { BuildScene(e); });
}

void GamePlayFixture::TearDown() {
    // The engine goes first, then the static multipliers are put back to 1 for whichever test runs
    // next.
    runner_.reset();
    GameData::xGcoin = 1;
    GameData::levelGcoin = 1;
}

GameObject* GamePlayFixture::MapTemplate(engine::Engine& e, int map) {
    GameObject* root = e.CreateObject("Map0" + std::to_string(map));
    // Switched off before the scheduler is added below it, so the template's scheduler never sits
    // in an active hierarchy.
    root->SetActive(false);
    e.CreateObject("EnemyMoveController", root)->AddComponent<WaveScheduler>();
    return root;
}

void GamePlayFixture::BuildScene(engine::Engine& e) {
    // A dispatcher that survived an earlier load is kept. Registering the listener again would
    // record each achievement twice.
    if (!EventDispatcher::instance) {
        auto* bus = e.CreateObject("EventDispatcher")->AddComponent<EventDispatcher>();
        bus->RegisterListener(EventID::Achievement, "test", [this](const EventParam& p) {
            achievements.push_back(std::get<QuestKind>(p));
        });
    }
    AddGunMenu(e);
    std::vector<GameObject*> maps;
    for (int m = 1; m <= 3; ++m) maps.push_back(MapTemplate(e, m));
    e.CreateObject("MenuButton")->AddComponent<GunMenu>();
    // Starting cash is indexed by map number, so entry 0 is a filler, map 1 gets 200, map 2 gets
    // 300 and map 3 has no entry.
    const MatchScene scene = BuildMatchController(e, maps, {0, 200, 300});
    rateUs = scene.controller->rateUs.get();
    // Activated last, when the maps, the menu and the rate prompt it works with exist.
    scene.controller->gameObject()->SetActive(true);
}

void GamePlayFixture::StartMatch(int map) {
    engine::PlayerPrefs::SetInt("Map", map);
    // Cleared before the load, so achievements posted while the scene starts are kept.
    achievements.clear();
    runner_->engine().scenes().LoadNow("GamePlay");
    runner_->RunFrame();
}

void GamePlayFixture::RunUntilPanel() {
    // The null check comes first because the panel may not exist yet when the first frames run.
    ASSERT_TRUE(runner_->RunUntil([this] { return panel() && panel()->activeSelf(); }, 60 * 30));
}

void GamePlayFixture::RunUntilStarsShown() {
    // The win display ends by reporting the win to the rate prompt, which counts it.
    const int before = RateUs::CountRate();
    // Either sign will do: the count has changed, or the prompt is showing. The count is read
    // beforehand, so this must be called before the win is reported.
    ASSERT_TRUE(runner_->RunUntil([&] { return RateUs::CountRate() != before || rateUs->shown(); }, 60 * 30));
}

std::vector<std::string> GamePlayFixture::PanelButtonNames() const {
    std::vector<std::string> names;
    // The buttons are the children of the first child's first child, and their names come back in
    // child order.
    GameObject* row = panel()->GetChild(0)->GetChild(0);
    for (int i = 0; i < row->childCount(); ++i) names.push_back(row->GetChild(i)->name());
    return names;
}

const engine::Sprite* GamePlayFixture::panelTitle() const {
    return panel()->GetChild(0)->GetComponent<engine::SpriteRenderer>()->sprite.get();
}

int GamePlayFixture::StarsShown() const {
    // The second child holds the stars. All of them exist from the start, and only the active ones
    // count.
    GameObject* row = panel()->GetChild(1);
    int shown = 0;
    for (int i = 0; i < row->childCount(); ++i) shown += row->GetChild(i)->activeSelf() ? 1 : 0;
    return shown;
}

void GamePlayFixture::TapOn(const engine::GameObject& object, const engine::Camera& camera) {
    runner_->Tap(camera.WorldToScreenPoint(object.position()));
    runner_->RunFrames(2);
}
