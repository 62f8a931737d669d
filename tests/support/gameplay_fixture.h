#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gameplay_ui/event_dispatcher.h"
#include "match/game_controller.h"
#include "match/wave_scheduler.h"
#include "platform/camera.h"
#include "platform/headless/headless_runner.h"

class RateUs;

// A "GamePlay" scene built in code around a match controller with three small map templates
// (starting cash 200, 300 and none, so map 3 falls back to 120), a HUD, the end-game panel and
// the services the controller talks to. The store is in memory.
class GamePlayFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Stores "Map" and (re)loads the scene, then runs the first frame.
    void StartMatch(int map = 1);
    GameController& game() { return *GameController::instance; }
    WaveScheduler& waves() { return *WaveScheduler::instance; }
    engine::HeadlessRunner& run() { return *runner_; }

    // Runs frames until the end-game panel shows (or fails after a generous limit).
    void RunUntilPanel();
    // Runs frames until the win display has finished (the bonus state ended and the rate popup was told).
    void RunUntilStarsShown();
    std::vector<std::string> PanelButtonNames() const;
    engine::GameObject* panel() const { return GameController::instance->youLose.get(); }
    const engine::Sprite* panelTitle() const;
    int StarsShown() const;
    std::vector<QuestKind> achievements;  // every Achievement posted, in order
    RateUs* rateUs = nullptr;
    int menuLoads = 0;  // times the (empty) "Menu" scene was loaded

    // A tap on the object as the given camera shows it; runs the two frames of the tap.
    void TapOn(const engine::GameObject& object, const engine::Camera& camera);

    static constexpr float kTimeEndGame = 2.0f;  // the controller's default

    // The template of map `map` (1..3): by default an empty playfield with a bare wave scheduler.
    virtual engine::GameObject* MapTemplate(engine::Engine& e, int map);
    // A gun menu made before the match services, so that it takes the menu instance from the
    // services' bare one; by default none.
    virtual void AddGunMenu(engine::Engine&) {}

private:
    void BuildScene(engine::Engine& e);
    std::unique_ptr<engine::HeadlessRunner> runner_;
};
