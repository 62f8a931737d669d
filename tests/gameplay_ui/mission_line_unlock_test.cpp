/*
 * Checks when a finished map opens the next one and what is recorded when it does not. Each case
 * prepares stars per map, and often the highest open map, then calls SetAddMap for the map just
 * won and reads back the stored outcome. Everything goes through the player preferences, so the
 * order matters: stars and limits first, then the call.
 */
#include <gtest/gtest.h>

#include "gameplay_ui/mission_line.h"
#include "platform/memory_settings_store.h"
#include "platform/player_prefs.h"
#include "progress/game_data.h"
#include "progress/game_state.h"

namespace {

class UnlockRule : public ::testing::Test {
protected:
    // The store is replaced for each test, and the static difficulty is reset before and after,
    // since it would otherwise carry over into other tests.
    void SetUp() override {
        engine::PlayerPrefs::Use(std::make_shared<engine::MemorySettingsStore>());
        GameData::levelGcoin = 1;
    }
    void TearDown() override { GameData::levelGcoin = 1; }

    static void Stars(std::initializer_list<int> perMap) {
        // Values go to maps 1, 2, 3 and so on, so {5, 3, 3} gives map 1 five stars.
        int m = 1;
        for (int s : perMap) GameState::SetStar(m++, s);
    }
};

TEST_F(UnlockRule, WinningMapOneWithAnyStarsOpensMapTwo) {
    Stars({1});
    MissionLine::SetAddMap(1);
    EXPECT_EQ(GameState::GetMapMax(), 2);
    EXPECT_EQ(MissionLine::GetMapWon(), 1);
    EXPECT_EQ(MissionLine::GetStarMission(), MissionLine::youWin);
    EXPECT_EQ(GameState::GetUserScore(), 2);
}

TEST_F(UnlockRule, TooFewStarsRecordsWhatIsMissing) {
    GameState::SetMapMax(2);
    // 4 + 3 = 7 stars, and map 2 asks for 8, so one is missing and that number itself is recorded
    // as the outcome.
    Stars({4, 3});
    MissionLine::SetAddMap(2);
    EXPECT_EQ(GameState::GetMapMax(), 2);
    EXPECT_EQ(MissionLine::numberStartNeed(), 1);
    EXPECT_EQ(MissionLine::GetStarMission(), 1);
    EXPECT_EQ(MissionLine::GetMapWon(), 2);
}

TEST_F(UnlockRule, LowerMapWonWhileTheHighestIsUnwonRecordsMapNotMax) {
    GameState::SetMapMax(3);
    // Map 3 is open but has no stars, so winning map 1 again cannot open map 4.
    Stars({5, 5, 0});
    MissionLine::SetAddMap(1);
    EXPECT_EQ(MissionLine::GetStarMission(), MissionLine::mapNotMax);
    EXPECT_EQ(GameState::GetMapMax(), 3);
}

TEST_F(UnlockRule, LowerMapWonAfterTheHighestWasWonRunsTheStarCheck) {
    GameState::SetMapMax(3);
    // Marks the highest map as won, which lets a win on map 2 reach the star check.
    MissionLine::SetMapWon(3);
    Stars({5, 3, 3});  // 11 stars: map 3 needs 11
    MissionLine::SetAddMap(2);
    EXPECT_EQ(GameState::GetMapMax(), 4);
    EXPECT_EQ(MissionLine::GetStarMission(), MissionLine::youWin);
}

TEST_F(UnlockRule, NothingOpensPastTheLastRegularMap) {
    EXPECT_EQ(MissionLine::LastRegularMap(), 37);
    GameState::SetMapMax(37);
    // Full stars everywhere, so a shortage cannot be what keeps map 38 shut.
    for (int m = 1; m <= 37; ++m) GameState::SetStar(m, 5);
    MissionLine::SetAddMap(37);
    EXPECT_EQ(GameState::GetMapMax(), 37) << "map 38 is the bonus map, never a regular one";
    EXPECT_EQ(MissionLine::GetStarMission(), MissionLine::nothingRecorded);
}

TEST_F(UnlockRule, RecordsAreKeptPerDifficulty) {
    MissionLine::SetStarMission(MissionLine::youLose);
    // Difficulty 3 uses keys with a suffix, such as Wined_3, so the loss recorded under the plain
    // key is not seen here and remains stored.
    GameData::levelGcoin = 3;
    EXPECT_EQ(MissionLine::GetStarMission(), MissionLine::nothingRecorded);
    MissionLine::SetMapWon(2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Wined_3"), 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("starMission"), MissionLine::youLose);
    // Hard and very hard start with maps 1 and 2 open; map 1 counts 5 stars there.
    EXPECT_EQ(MissionLine::numberStartNeed(), 8 - 5);
}

}  // namespace
