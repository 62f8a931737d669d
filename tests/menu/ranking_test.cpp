/*
 * Drives the leaderboard button of the map-select screen with real taps and follows both ways out
 * of the name popup: a typed name leads on to the boards, closing the popup leads nowhere. Both
 * tests open map select, wait for the button to become active, then tap by object name, so a step
 * works only after the one before it has brought up its target. Results are read from the live
 * panels and from the saved integers.
 */
#include <string>

#include "../platform/temp_dir.h"
#include "menu_fixture.h"
#include "scenes/game_content.h"
#include "scenes/social_panels.h"
#include "services/leaderboard_panel.h"

namespace {

class Ranking : public MenuFixture {
protected:
    engine::GameObject* Named(const char* name) { return menu_->engine().FindByName(name); }
    // Whether a popup of the menu canvas is up; a hidden one is not found by name.
    bool Shown(const char* name) {
        const engine::GameObject* o = Named(name);
        return o && o->activeInHierarchy();
    }
    // The ASSERT leaves this helper alone, not the calling test, so after a failed tap the test
    // still runs on to its next check.
    void TapOn(const char* name) {
        ASSERT_TRUE(Named(name) && menu_->Tap(*Named(name))) << name;
        menu_->run().RunFrames(3);
    }

    TempDir data;
    // Must stay below data: members are built in declaration order and this initializer reads
    // data.path().
    LocalSocialServices services{data.path(), LoadServicesContent(FindContentDir() / "services.json")};
};

TEST_F(Ranking, TheFirstPressAsksForANameThenShowsTheBoardsUnderIt) {
    Set("MapMax", 4);
    Set("userScore", 4);
    MenuRun& menu = Start();
    ASSERT_TRUE(menu.OpenMapSelect());
    ASSERT_TRUE(menu.RunUntil([&] { return Named("btnLeaderboard")->activeInHierarchy(); }, 120));
    TapOn("btnLeaderboard");
    ASSERT_TRUE(Shown("PlayerName"));
    menu.run().TypeText("Mira");  // the field has the keyboard without a tap of its own
    menu.run().RunFrames(2);
    TapOn("btnNameOk");
    EXPECT_FALSE(Shown("PlayerName"));
    ASSERT_TRUE(Shown("Leaderboard"));
    EXPECT_EQ(LeaderboardPanel::instance->playerName->text, "Mira");
    // Both saved values are 4, so this row does not tell which of them feeds the board.
    EXPECT_EQ(LeaderboardPanel::instance->bestMaps[0]->text, "map 4");
    EXPECT_EQ(LeaderboardPanel::instance->bestMaps[1]->text, "-");
    EXPECT_EQ(Get("IsLoginLb", 0), 1);
    TapOn("btnLeaderboardClose");
    EXPECT_FALSE(Shown("Leaderboard"));
}

TEST_F(Ranking, ClosingTheNamePopupSignsNobodyIn) {
    MenuRun& menu = Start();
    ASSERT_TRUE(menu.OpenMapSelect());
    ASSERT_TRUE(menu.RunUntil([&] { return Named("btnLeaderboard")->activeInHierarchy(); }, 120));
    TapOn("btnLeaderboard");
    TapOn("btnNameClose");
    EXPECT_FALSE(Shown("PlayerName"));
    EXPECT_FALSE(Shown("Leaderboard"));
    // Zero is also the fallback passed in, so a key that was never written passes as well.
    EXPECT_EQ(Get("IsLoginLb", 0), 0);
}

}  // namespace
