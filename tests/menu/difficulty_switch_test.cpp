/*
 * Starts the menu on prepared saves and looks at which difficulty buttons can be chosen and which
 * picture they carry. The parameterised test writes its save into the store, opens the map
 * selection and reads the buttons. A second test taps the active difficulty and makes sure that
 * the board object and the run-wide difficulty values survive.
 */
#include <gtest/gtest.h>

#include <map>

#include "menu_fixture.h"
#include "platform/engine.h"

namespace {

struct SwitchCase {
    const char* name;
    std::map<std::string, int> save;
    bool hard, veryHard;  // whether the buttons can be chosen
};

class DifficultySwitch : public MenuFixture, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(DifficultySwitch, AHarderBoardOpensOnceTheEasierOnesMap11IsOpen) {
    for (const auto& [key, value] : GetParam().save) Set(key, value);
    MenuRun& menu = Start();
    ASSERT_TRUE(menu.OpenMapSelect());
    const auto& buttons = MenuController::instance->difficultyButtons;
    EXPECT_EQ(buttons[1]->GetComponent<engine::RayCollider>()->enabled, GetParam().hard);
    EXPECT_EQ(buttons[2]->GetComponent<engine::RayCollider>()->enabled, GetParam().veryHard);
    // Compares two truth values, so it fails both when a closed button lacks the lock and when an
    // open one still shows it.
    EXPECT_EQ(Picture(buttons[1].get()) == "menu/btn_lock", !GetParam().hard);
    EXPECT_EQ(Picture(buttons[2].get()) == "menu/btn_lock", !GetParam().veryHard);
    EXPECT_EQ(Picture(buttons[0].get()), "menu/btn_normal_chosen") << "the active one is highlighted";
}

// MapMax counts for normal and MapMax_2 for hard. With 30 and 10 hard is open but very hard stays
// locked; raising the second value to 11 opens it.
INSTANTIATE_TEST_SUITE_P(Menu, DifficultySwitch,
                         ::testing::Values(SwitchCase{"FreshSave", {}, false, false},
                                           SwitchCase{"NormalAtMap10", {{"MapMax", 10}}, false, false},
                                           SwitchCase{"NormalAtMap11", {{"MapMax", 11}}, true, false},
                                           SwitchCase{"HardAtMap10", {{"MapMax", 30}, {"MapMax_2", 10}}, true, false},
                                           SwitchCase{"HardAtMap11", {{"MapMax", 30}, {"MapMax_2", 11}}, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

using ActiveDifficulty = MenuFixture;

TEST_F(ActiveDifficulty, TappingTheActiveDifficultyTwiceChangesNothing) {
    MenuRun& menu = Start();
    ASSERT_TRUE(menu.OpenMapSelect());
    // A handle held from before the taps turns false if the menu is loaded again, even when a new
    // board has taken its place.
    const engine::Ref<MapBoard> board = MapBoard::instance;
    for (int tap = 0; tap < 2; ++tap) {
        ASSERT_TRUE(menu.Tap(*MenuController::instance->difficultyButtons[0]));
        menu.run().RunFrames(10);
    }
    menu.run().RunFrames(60);
    EXPECT_TRUE(board) << "the menu was not loaded again";
    EXPECT_FALSE(GameData::isSetSelectLevelMap);
    EXPECT_EQ(GameData::levelGcoin, 1);
}

}  // namespace
