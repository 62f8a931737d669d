/*
 * Checks which maps the board opens after a win, and where and when the bonus map is offered. The
 * unlock cases write a save, record a win through the same static state a match uses, and only
 * then start the menu and compare the board with the highest map expected. The bonus tests first
 * check the place table by itself, then tap the bonus button or send the application to the
 * background and look at the shared GameData flags.
 */
#include <gtest/gtest.h>

#include <map>

#include "menu_fixture.h"
#include "platform/engine.h"
#include "progress/game_state.h"

namespace {

// A save, a won map with its stars (stored as a match stores them), and what the board shows after.
struct UnlockCase {
    const char* name;
    std::map<std::string, int> save;
    int wonMap;
    int wonStars;
    int openAfter;  // the highest open map on the board
    int record;     // the mission record left
};

class UnlockThroughMenu : public MenuFixture, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(UnlockThroughMenu, AMapOpensOnlyByTheStarRuleAndNeverPastMap37) {
    const UnlockCase& c = GetParam();
    for (const auto& [key, value] : c.save) Set(key, value);
    // GameState and MissionLine are static and work on the current store, so it must be this
    // test's store before the win is recorded.
    engine::PlayerPrefs::Use(store_);
    // A lower result leaves the stored stars alone, so replaying a map cannot reduce the sum.
    if (c.wonStars > GameState::GetStar(c.wonMap)) GameState::SetStar(c.wonMap, c.wonStars);
    MissionLine::SetAddMap(c.wonMap);
    MenuRun& menu = Start();
    ASSERT_TRUE(menu.OpenMapSelect());
    EXPECT_EQ(GameState::GetMapMax(), c.openAfter);
    EXPECT_EQ(MissionLine::GetStarMission(), c.record);
    // Checks both sides of the limit: maps up to openAfter are open and the ones above it are
    // shut.
    for (int map = 1; map <= 37; ++map) EXPECT_EQ(Open(map), map <= c.openAfter) << "map " << map;
    EXPECT_EQ(MapBoard::instance->MapButton(38), nullptr) << "the board holds the 37 regular maps";
}

// Map last is open but not yet won: for 37 this gives MapMax 37, Wined 36 and stars for maps 1 to
// 36, leaving the win on 37 to the test.
std::map<std::string, int> AllWonUpTo(int last, int stars) {
    std::map<std::string, int> save{{"MapMax", last}, {"Wined", last - 1}};
    for (int map = 1; map < last; ++map) save["NumberStar" + std::to_string(map)] = stars;
    return save;
}

// The second and third cases sit on either side of the sum map 3 needs: 4 + 3 = 7 stars keep it
// shut, while raising map 1 to 5 gives 5 + 3 = 8 and opens it. In the fourth, map 1 is won again
// while map 3 is the highest open one, so nothing opens although the stars are full.
INSTANTIATE_TEST_SUITE_P(
    Menu, UnlockThroughMenu,
    ::testing::Values(
        UnlockCase{"FirstWinOpensMap2", {}, 1, 1, 2, MissionLine::youWin},
        UnlockCase{"ShortOfStarsKeepsMap3Shut", {{"MapMax", 2}, {"Wined", 1}, {"NumberStar1", 4}}, 2, 3, 2, 1},
        UnlockCase{"TheWinThatCompletesTheSumOpens", {{"MapMax", 2}, {"Wined", 2}, {"NumberStar1", 4}, {"NumberStar2", 3}}, 1, 5, 3,
                   MissionLine::youWin},
        UnlockCase{"ALowerMapWonWhileTheHighestIsUnwon", {{"MapMax", 3}, {"Wined", 2}, {"NumberStar1", 5}, {"NumberStar2", 5}}, 1, 5,
                   3, MissionLine::mapNotMax},
        UnlockCase{"Map37WonOpensNothingMore", AllWonUpTo(37, 5), 37, 5, 37, MissionLine::nothingRecorded}),
    [](const auto& info) { return std::string(info.param.name); });

struct BonusCase {
    int mapMax;
    int place;
};

class BonusPlaces : public ::testing::TestWithParam<BonusCase> {};

TEST_P(BonusPlaces, StandByTheHighestOpenMap) { EXPECT_EQ(MapBoard::BonusPlace(GetParam().mapMax), GetParam().place); }

// Neighbouring values pin down where the place changes: 4 and 5, 7 and 8, 11 and 12, 29 and 30.
// From 30 on it stays at 9.
INSTANTIATE_TEST_SUITE_P(Menu, BonusPlaces,
                         ::testing::Values(BonusCase{1, 0}, BonusCase{4, 0}, BonusCase{5, 1}, BonusCase{7, 1}, BonusCase{8, 2},
                                           BonusCase{11, 3}, BonusCase{12, 4}, BonusCase{16, 5}, BonusCase{20, 5},
                                           BonusCase{23, 6}, BonusCase{26, 7}, BonusCase{29, 8}, BonusCase{30, 9},
                                           BonusCase{37, 9}));

using BonusMap = MenuFixture;

TEST_F(BonusMap, IsHiddenOnAFreshSave) {
    MenuRun& menu = Start();
    ASSERT_TRUE(menu.OpenMapSelect());
    EXPECT_FALSE(MapBoard::instance->bonusButtons[0]->activeSelf());
}

TEST_F(BonusMap, ATapPlaysMap38ForDoubleGcoinAndItIsGoneForTheRestOfTheRun) {
    // Sixteen open maps give place 5 in the table above, hence GetChild(5) below.
    Set("MapMax", 16);
    MenuRun& menu = Start();
    ASSERT_TRUE(menu.OpenMapSelect());
    engine::GameObject* bonus = MapBoard::instance->bonusButtons[0].get();
    ASSERT_TRUE(bonus->activeSelf());
    EXPECT_NEAR(bonus->position().x, MapBoard::instance->objParentPos->GetChild(5)->position().x, 1e-4f);
    // Scrolls the board to map 16 so that the bonus button beside it can be tapped.
    MapBoard::instance->BringToDisplay(16);
    menu.run().RunFrames(2);
    ASSERT_TRUE(menu.Tap(*bonus));
    ASSERT_TRUE(menu.RunUntil([] { return engine::Engine::Get().scenes().activeSceneName() == "SceneLoading"; }, 300));
    EXPECT_EQ(Get("Map", 0), 38);
    EXPECT_EQ(GameData::xGcoin, 2);
    // The flag is cleared once the bonus map is played, so it is not offered again in this run.
    EXPECT_FALSE(GameData::isBonus);
}

TEST_F(BonusMap, IsGoneAfterTheApplicationWentToTheBackground) {
    Set("MapMax", 30);
    MenuRun& menu = Start();
    ASSERT_TRUE(menu.OpenMapSelect());
    ASSERT_TRUE(MapBoard::instance->bonusButtons[0]->activeSelf());
    menu.run().SendApplicationPause(true);
    // The flag is read after the return, so coming back does not restore the bonus.
    menu.run().SendApplicationPause(false);
    EXPECT_FALSE(GameData::isBonus);
}

}  // namespace
