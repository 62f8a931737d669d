/*
 * Plays through the menu as a person would: reaching the map selection, winning a match, changing
 * difficulty, pressing locked maps and quitting. Save values are written before the run starts,
 * after which input goes in as taps, drags and the back key. Outcomes are read from the active
 * scene, the button pictures and the controller's state, with frames run in between so that
 * animations and scene loads can finish.
 */
#include <gtest/gtest.h>

#include "bots/menu_player.h"
#include "bots/screen_targets.h"
#include "bots/reference_bot.h"
#include "match/game_controller.h"
#include "menu/map_select_panel_hooks.h"
#include "menu_fixture.h"
#include "platform/application.h"
#include "platform/engine.h"
#include "progress/game_state.h"

namespace {

using MenuFlow = MenuFixture;

const std::string& Scene() { return engine::Engine::Get().scenes().activeSceneName(); }

// Everything here happens through touches on the screen: the player's own input path.
TEST_F(MenuFlow, Map1WonFromTheMenuComesBackWithItsStarsAndMap2OpenAndTargeted) {
    MenuRun& menu = Start();
    ASSERT_TRUE(menu.RunToMenu());
    EXPECT_FALSE(MapSelectOpen()) << "the title first";
    EXPECT_TRUE(Open(1));
    EXPECT_FALSE(Open(2)) << "a fresh save opens map 1 only";

    MenuPlayer player(std::make_unique<ReferenceBot>(), 1, Difficulty::normal);
    bool sawLoading = false;
    // The condition also drives the player, who acts each time it is evaluated. It ends on success
    // or on a reported problem, and the limit of 43200 frames is 12 minutes at 60 frames a second.
    ASSERT_TRUE(menu.RunUntil(
        [&] {
            // The loading scene is gone again by the end, so having seen it once is remembered.
            sawLoading = sawLoading || Scene() == "SceneLoading";
            player.BeforeFrame(menu.run());
            return player.done() || !player.problem().empty();
        },
        60 * 60 * 12))
        << "the match was played and the player came back";
    // The wait above also succeeds on a problem, so this tells a finished match from a failed one.
    ASSERT_TRUE(player.problem().empty()) << player.problem();
    EXPECT_TRUE(sawLoading) << "the match is reached through the loading scene";
    EXPECT_EQ(Scene(), "Menu");
    EXPECT_TRUE(MapSelectOpen()) << "back from a match the map selection opens at once";
    const int stars = GameState::GetStar(1);
    ASSERT_GE(stars, 1) << "map 1 was won";
    EXPECT_EQ(Stars(1), "menu/stars_" + std::to_string(stars));
    EXPECT_TRUE(Open(2));
    EXPECT_EQ(GameState::GetMapTarget({}), 2);
    EXPECT_EQ(Picture(Button(2)), "menu/map_target");
    EXPECT_EQ(Picture(Button(1)), "menu/map_open_normal");
    EXPECT_FALSE(Open(3));
}

// Normal far enough along for hard; hard has maps 2 and 3 won.
class HardBoard : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // MapMax 11 is the smallest value that opens hard. Keys ending in _2 belong to hard: maps
        // up to 4 are open there, and maps 2 and 3 have 3 and 5 stars. Map 1 gets no star entry on
        // purpose, as its five stars must come from the game.
        Set("MapMax", 11);
        Set("MapMax_2", 4);
        Set("NumberStar2_2", 3);
        Set("NumberStar3_2", 5);
        Set("Wined_2", 3);
    }
};

TEST_F(HardBoard, TwoTapsOnHardReloadTheMenuWithHardProgress) {
    MenuRun& menu = Start();
    ASSERT_TRUE(menu.OpenMapSelect());
    auto* hard = MenuController::instance->difficultyButtons[1].get();
    ASSERT_TRUE(menu.Tap(*hard));
    menu.run().RunFrames(10);
    EXPECT_EQ(GameData::levelGcoin, 1) << "the first tap only highlights";
    EXPECT_EQ(MenuController::instance->levelIndexChosen, 2);
    // A handle, not an address: the reloaded board may be built where the old one was.
    const engine::Ref<MapBoard> normalBoard = MapBoard::instance;
    ASSERT_TRUE(menu.Tap(*MenuController::instance->difficultyButtons[1]));
    // All three conditions are needed: the old board is still there with its panel open right
    // after the tap, and the new board exists before its selection has opened.
    ASSERT_TRUE(menu.RunUntil([&] { return !normalBoard && MapBoard::instance && MapSelectOpen(); }, 600))
        << "the panel closed, the menu came again and the selection opened at once";
    EXPECT_EQ(Stars(1), "menu/stars_5") << "hard counts map 1 as won with 5 stars";
    EXPECT_EQ(Stars(2), "menu/stars_3");
    EXPECT_EQ(Stars(3), "menu/stars_5");
    EXPECT_TRUE(Open(4));
    EXPECT_FALSE(Open(5));
    EXPECT_EQ(Picture(Button(5)), "menu/map_lock");
}

TEST_F(HardBoard, ALockedMapsButtonStartsNoMatch) {
    MenuRun& menu = Start();
    ASSERT_TRUE(menu.OpenMapSelect());
    // Scrolls map 12, which is past the highest open map 11, to where a tap can reach it.
    MapBoard::instance->BringToDisplay(12);
    menu.run().RunFrames(2);
    ASSERT_TRUE(menu.Tap(*Button(12)));
    menu.run().RunFrames(120);
    EXPECT_EQ(Scene(), "Menu");
    EXPECT_FALSE(MenuController::instance->isLoadScene);
    // The key is absent from the save, so the fallback of -1 shows that nothing was written.
    EXPECT_EQ(Get("Map", -1), -1) << "no map was chosen";
}

TEST_F(HardBoard, ABoardPressThatMovesChoosesNothing) {
    MenuRun& menu = Start();
    ASSERT_TRUE(menu.OpenMapSelect());
    // Map 2 is open, so a press without movement would start its match; only the 30 pixels of
    // movement make this a drag.
    const auto at = ScreenPointOf(*Button(2));
    ASSERT_TRUE(at);
    menu.run().PointerDown(*at);
    menu.run().PointerMove(*at + engine::Vector3{30, 0, 0});
    menu.run().PointerUp(*at + engine::Vector3{30, 0, 0});
    menu.run().RunFrames(60);
    EXPECT_FALSE(MenuController::instance->isLoadScene);
}

TEST_F(MenuFlow, TheBackKeyShowsTheQuitPopupWhoseNoHidesItAndWhoseYesQuits) {
    // The quit request is kept for the whole process, so one left by an earlier test would spoil
    // the check that No does not quit.
    engine::Application::ClearQuitRequest();
    MenuRun& menu = Start();
    ASSERT_TRUE(menu.OpenMapSelect());
    MenuController& c = *MenuController::instance;
    menu.run().PressBack();
    menu.run().RunFrames(30);
    EXPECT_TRUE(c.isQuitGame);
    // The popup is judged by its height: posAppearPobUp marks where it is shown and posEnablePobUp
    // where it rests while hidden.
    EXPECT_NEAR(c.pobUp->position().y, c.posAppearPobUp->position().y, 1e-3f);
    ASSERT_TRUE(menu.Tap(*c.pobUp->Find("No")));
    menu.run().RunFrames(30);
    EXPECT_FALSE(c.isQuitGame);
    EXPECT_NEAR(c.pobUp->position().y, c.posEnablePobUp->position().y, 1e-3f);
    EXPECT_FALSE(engine::Application::quitRequested());
    ASSERT_TRUE(menu.Tap(*Button(1))) << "maps answer again once the popup is back at rest";
    menu.run().RunFrames(3);
    EXPECT_TRUE(c.isLoadScene);
}

TEST_F(MenuFlow, YesOnTheQuitPopupQuitsTheApplication) {
    engine::Application::ClearQuitRequest();
    MenuRun& menu = Start();
    ASSERT_TRUE(menu.RunToMenu());
    menu.run().PressBack();
    menu.run().RunFrames(30);
    ASSERT_TRUE(menu.Tap(*MenuController::instance->pobUp->Find("Yes")));
    menu.run().RunFrames(3);
    EXPECT_TRUE(engine::Application::quitRequested());
    // Leaves no quit request behind for the tests that follow.
    engine::Application::ClearQuitRequest();
}

}  // namespace
