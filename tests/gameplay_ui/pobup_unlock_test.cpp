/*
 * Checks what Pobup::SetAddMap unlocks and records after a win, given the stars stored per map and
 * the highest open map. Each test starts on a fresh in-memory PlayerPrefs store, seeds it through
 * GameState, makes the call and reads the results back. The difficulty in GameData::levelGcoin is
 * static, so the fixture sets it to 1 both before and after a test.
 */
#include <gtest/gtest.h>

#include "gameplay_ui/pobup.h"
#include "platform/memory_settings_store.h"
#include "platform/player_prefs.h"
#include "progress/game_data.h"
#include "progress/game_state.h"

namespace {

class UnlockRule : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerPrefs::Use(std::make_shared<engine::MemorySettingsStore>());
        GameData::levelGcoin = 1;
    }
    void TearDown() override { GameData::levelGcoin = 1; }

    // List order is map order from map 1: {4, 3} gives map 1 four stars and map 2 three.
    static void Stars(std::initializer_list<int> perMap) {
        int m = 1;
        for (int s : perMap) GameState::SetStar(m++, s);
    }
};

TEST_F(UnlockRule, WinningMapOneWithAnyStarsOpensMapTwo) {
    Stars({1});
    Pobup::SetAddMap(1);
    EXPECT_EQ(GameState::GetMapMax(), 2);
    EXPECT_EQ(Pobup::GetMapWined(), 1);
    EXPECT_EQ(Pobup::GetStarMission(), Pobup::youWin);
    EXPECT_EQ(GameState::GetUserScore(), 2);
}

TEST_F(UnlockRule, TooFewStarsRecordsWhatIsMissing) {
    GameState::SetMapMax(2);
    Stars({4, 3});
    Pobup::SetAddMap(2);
    EXPECT_EQ(GameState::GetMapMax(), 2);
    // 4 + 3 = 7 stars against the 8 needed leaves 1, and the star mission holds that same count.
    EXPECT_EQ(Pobup::numberStartNeed(), 1);
    EXPECT_EQ(Pobup::GetStarMission(), 1);
    EXPECT_EQ(Pobup::GetMapWined(), 2);
}

TEST_F(UnlockRule, LowerMapWonWhileTheHighestIsUnwonRecordsMapNotMax) {
    GameState::SetMapMax(3);
    Stars({5, 5, 0});
    Pobup::SetAddMap(1);
    EXPECT_EQ(Pobup::GetStarMission(), Pobup::mapNotMax);
    EXPECT_EQ(GameState::GetMapMax(), 3);
}

TEST_F(UnlockRule, LowerMapWonAfterTheHighestWasWonRunsTheStarCheck) {
    GameState::SetMapMax(3);
    Pobup::SetMapWined(3);
    Stars({5, 3, 3});  // 11 stars: map 3 needs 11
    Pobup::SetAddMap(2);
    EXPECT_EQ(GameState::GetMapMax(), 4);
    EXPECT_EQ(Pobup::GetStarMission(), Pobup::youWin);
}

TEST_F(UnlockRule, NothingOpensPastTheLastRegularMap) {
    EXPECT_EQ(Pobup::LastRegularMap(), 37);
    GameState::SetMapMax(37);
    // Full stars everywhere rule out a shortage, so only the map limit can hold the maximum at 37.
    for (int m = 1; m <= 37; ++m) GameState::SetStar(m, 5);
    Pobup::SetAddMap(37);
    EXPECT_EQ(GameState::GetMapMax(), 37) << "map 38 is the bonus map, never a regular one";
    EXPECT_EQ(Pobup::GetStarMission(), Pobup::nothingRecorded);
}

TEST_F(UnlockRule, RecordsAreKeptPerDifficulty) {
    Pobup::SetStarMission(Pobup::youLose);
    GameData::levelGcoin = 3;
    EXPECT_EQ(Pobup::GetStarMission(), Pobup::nothingRecorded);
    Pobup::SetMapWined(2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Wined_3"), 2);
    // Difficulty 1 uses the bare key and difficulty 3 the suffix _3, so the loss stored first is
    // untouched.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("starMission"), Pobup::youLose);
    // Hard and very hard start with maps 1 and 2 open; map 1 counts 5 stars there.
    EXPECT_EQ(Pobup::numberStartNeed(), 8 - 5);
}

}  // namespace
