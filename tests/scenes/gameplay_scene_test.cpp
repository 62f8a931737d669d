/*
 * Plays the first map from start to finish in a headless engine, with no guns built, so that the
 * outcome depends on health alone. The fixture loads the shipped content, builds the scene and
 * removes the tutorial; PlayOut then starts the waves and runs until the match is decided and the
 * result panel is up. One test loses with the normal health, the other wins with a raised one, and
 * both compare the panel's title and the coins earned.
 */
#include <gtest/gtest.h>

#include "match/game_controller.h"
#include "match/wave_scheduler.h"
#include "platform/headless/headless_runner.h"
#include "platform/memory_settings_store.h"
#include "platform/player_prefs.h"
#include "progress/game_data.h"
#include "progress/inventory.h"
#include "scenes/content_dir.h"
#include "scenes/gameplay_scene.h"
#include "tutorial/tutorial.h"

namespace {

// Map 1 from content/, played with no guns: every enemy walks to the base.
class Map1WithoutGuns : public ::testing::Test {
protected:
    void SetUp() override {
        // The in-memory store goes in before any game code runs, so these matches neither read nor
        // change saved settings, and each test starts with its own empty store.
        engine::PlayerPrefs::Use(std::make_shared<engine::MemorySettingsStore>());
        GameData::xGcoin = 1;
        GameData::levelGcoin = 1;
        content = LoadGameContent(FindContentDir());
        run.engine().scenes().Register("GamePlay", [this](engine::Engine& e) { BuildGamePlayScene(e, content); });
        run.engine().scenes().LoadNow("GamePlay");
        run.RunFrame();
        // Without a gun the lessons would soon hold the game; these matches are about the road.
        engine::Object::Destroy(Tutorial::instance->gameObject());
    }
    GameController& game() { return *GameController::instance; }
    // Sums the enemies over every entry of every wave; the winning match must lose exactly this
    // many health points.
    int enemiesOfMap() const {
        int n = 0;
        for (const auto& wave : content.maps[0].waves.dataMap.parameterMap)
            for (const auto& entry : wave.enemiesSortedInWave) n += entry.numberEnemy;
        return n;
    }
    // Plays until the match is decided, checking the HUD on the way.
    void PlayOut() {
        WaveScheduler::instance->CallWave(10);
        int lastHealth = game().health;
        ASSERT_TRUE(run.RunUntil(
            [&] {
                // With one frame between checks, health may stay or fall but must not rise, and
                // both labels must already show the current values.
                EXPECT_LE(game().health, lastHealth);
                lastHealth = game().health;
                EXPECT_EQ(game().labelHealth->text, std::to_string(game().health));
                EXPECT_EQ(game().labelWave->text, "WAVE " + std::to_string(game().wave) + "/8");
                wavesSeen = std::max(wavesSeen, game().wave);
                return GameController::isEndGame;
            },
            60 * 60 * 15));
        // The object named youLose is the result panel for both outcomes; the title sprite on its
        // first child tells a win from a loss.
        ASSERT_TRUE(run.RunUntil([&] { return game().youLose->activeSelf(); }, 60 * 10));
    }

    GameContent content;
    // Declared after content, so it is destroyed first: the scene builder registered in SetUp
    // reads content through this and must not outlive it.
    engine::HeadlessRunner run;
    int wavesSeen = 0;
};

TEST_F(Map1WithoutGuns, HealthRunsOutAndTheMatchIsLost) {
    ASSERT_GT(enemiesOfMap(), 30);
    EXPECT_EQ(game().money, 300);
    EXPECT_EQ(game().labelMap->text, "MAP 1");
    PlayOut();
    EXPECT_EQ(game().health, 0);
    EXPECT_LT(wavesSeen, 8);
    EXPECT_EQ(game().youLose->GetChild(0)->GetComponent<engine::SpriteRenderer>()->sprite->name, "panel/title_lose");
    EXPECT_EQ(Inventory::GetCoin(), 0);
}

TEST_F(Map1WithoutGuns, WithHealthToSpareEveryEnemyCostsOnePointAndTheMatchIsWon) {
    // Raised before PlayOut, which takes its first health reading from the controller. 500 has to
    // exceed the number of enemies, or the match would be lost.
    game().health = 500;
    PlayOut();
    EXPECT_EQ(game().health, 500 - enemiesOfMap());
    EXPECT_EQ(wavesSeen, 8);
    EXPECT_EQ(game().youLose->GetChild(0)->GetComponent<engine::SpriteRenderer>()->sprite->name, "panel/title_win");
    EXPECT_EQ(Inventory::GetCoin(), 400) << "the rating compares against the starting health of 30";
}

}  // namespace
