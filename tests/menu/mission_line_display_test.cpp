/*
 * Covers the mission line above the map selection, the internet notice and the event bus. The
 * parameterised test writes a save, chooses whether this is the process's first line, opens the
 * selection and compares the text and the target map. The notice is followed through its fade by
 * advancing time. The last test skips the menu, starts a match directly and has an observer look
 * for the line after every frame.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "bots/idle_bot.h"
#include "bots/match_session.h"
#include "gameplay_ui/event_dispatcher.h"
#include "match/game_controller.h"
#include "scenes/content_dir.h"
#include "menu_fixture.h"
#include "progress/game_state.h"

namespace {

// The line the map-select panel shows once it has opened, for a save and the process's first line or a later one.
struct LineCase {
    const char* name;
    std::map<std::string, int> save;
    bool firstOfProcess;
    bool shown;
    std::string text;  // "" when the text is not checked
    int target;        // 0 when not checked
};

class MissionLineShown : public MenuFixture, public ::testing::WithParamInterface<LineCase> {};

TEST_P(MissionLineShown, ForTheSaveAsItIs) {
    const LineCase& c = GetParam();
    for (const auto& [key, value] : c.save) Set(key, value);
    // The fixture's set-up has already made this true, so the case's value must be written after
    // it and before the run starts.
    MissionLine::isStartGame = c.firstOfProcess;
    MenuRun& menu = Start();
    ASSERT_TRUE(menu.OpenMapSelect());
    const MissionLine& line = *MissionLine::instance;
    EXPECT_EQ(line.textMission->gameObject()->activeInHierarchy(), c.shown);
    if (!c.text.empty()) {
        EXPECT_EQ(line.textMission->text, c.text);
    }
    if (c.target) {
        EXPECT_EQ(GameState::GetMapTarget({}), c.target);
    }
}

// The same empty save hides the line at first launch but points to the tutorial later. With MapMax
// 3 the first line depends on Wined: 2 means map 3 is still to be won, 3 gives the congratulation.
// With 4 and 3 stars on maps 1 and 2 the target is map 1, the first one short of five stars.
INSTANTIATE_TEST_SUITE_P(
    Menu, MissionLineShown,
    ::testing::Values(
        LineCase{"FirstLaunchHidesTheFirstLine", {}, true, false, "", 0},
        LineCase{"NothingRecordedPointsToTheTutorial", {}, false, true, "Please select map 1 for play tutorial.", 0},
        LineCase{"LeftUnfinishedAtMap1", {{"starMission", -2}}, false, true, "You need to win map 1 to unlock map 2", 1},
        LineCase{"StarsMissing", {{"MapMax", 2}, {"NumberStar1", 4}, {"NumberStar2", 3}, {"starMission", 1}}, false, true,
                 "You need to win 5 stars map 1", 1},
        LineCase{"FirstLineOfAProcessWithTheHighestMapUnwon", {{"MapMax", 3}, {"Wined", 2}, {"NumberStar1", 5}, {"NumberStar2", 5}},
                 true, true, "You need to win map 3 to unlock map 4", 3},
        LineCase{"FirstLineOfAProcessAfterAnUnlock", {{"MapMax", 3}, {"Wined", 3}, {"NumberStar1", 5}, {"NumberStar2", 5}, {"NumberStar3", 1}},
                 true, true, "Congratulations you have unlocked map 3", 3},
        LineCase{"AWinMovesTheTargetToTheNewMap", {{"MapMax", 4}, {"Wined", 3}, {"starMission", 0}, {"SetMapTargetttt", 2}}, false,
                 true, "", 4}),
    [](const auto& info) { return std::string(info.param.name); });

using MissionNotices = MenuFixture;

TEST_F(MissionNotices, ALossShowsOneOfTheTipsAndKeepsTheTarget) {
    Set("MapMax", 3);
    Set("starMission", -1);
    Set("SetMapTargetttt", 2);
    MissionLine::isStartGame = false;
    MenuRun& menu = Start();
    ASSERT_TRUE(menu.OpenMapSelect());
    // Which tip appears is not fixed, so only the presence of a text is checked.
    EXPECT_FALSE(MissionLine::instance->textMission->text.empty());
    EXPECT_FALSE(MissionLine::instance->isFlick) << "a tip does not flicker";
    EXPECT_EQ(GameState::GetMapTarget({}), 2);
}

TEST_F(MissionNotices, ASecondInternetNoticeDuringItsFadeStartsAgainAtFullOpacity) {
    MenuRun& menu = Start();
    ASSERT_TRUE(menu.RunToMenu());
    MissionLine& line = *MissionLine::instance;
    line.DisplayInternetNotice();
    EXPECT_EQ(line.textInternet->text, "You need to connect internet.");
    // At 0.3 seconds past 2.468 the notice is partly faded, which is the moment the second call
    // has to interrupt.
    menu.run().AdvanceSeconds(2.468 + 0.3);
    EXPECT_LT(line.textInternet->color.a, 1);
    line.DisplayInternetNotice();
    // Opacity must be back at once, before another frame runs.
    EXPECT_EQ(line.textInternet->color.a, 1);
    // Timed from the second call: the new notice gets its full showing and fade, and then both the
    // text and its background are hidden.
    menu.run().AdvanceSeconds(2.468 + 1.5);
    EXPECT_FALSE(line.textInternet->gameObject()->activeSelf()) << "faded out and hidden";
    EXPECT_FALSE(line.objBackGroundTextInternet->activeSelf());
}

TEST_F(MissionNotices, TheEventBusIsThereFromTheStartUpSceneOn) {
    MenuRun& menu = Start();
    menu.run().RunFrame();
    EXPECT_TRUE(EventDispatcher::instance) << "made by the start-up scene";
    ASSERT_TRUE(menu.RunToMenu());
    EXPECT_TRUE(EventDispatcher::instance);
}

// A match asked for by number skips the menu, where the process's first line would have shown: no
// line is left over the match.
class NoLineOverTheMatch : public MatchObserver {
public:
    // A returned text reports a problem and nullopt lets the match go on. Frames before the
    // controller and the mission line both exist do not count as being in the match.
    std::optional<std::string> AfterFrame() override {
        const bool inMatch = GameController::instance && MissionLine::instance && MissionLine::instance->objBackGroundText;
        if (inMatch && MissionLine::instance->objBackGroundText->activeInHierarchy()) return "the mission line shows over the match";
        sawMatch = sawMatch || inMatch;
        return std::nullopt;
    }
    // Without this the test would also pass if no frame had ever been examined.
    bool sawMatch = false;
};

TEST(MissionLineInTheMatch, AMatchOpenedByNumberShowsNoLineOverIt) {
    MatchOptions o;
    o.map = 3;
    o.bot = "idle";
    o.maxSeconds = 3;
    o.contentDir = FindContentDir();
    // Map 5 is the highest open map and not yet won, a save for which the first line would be
    // shown in the menu, so its absence from the match means something.
    o.store = std::vector<engine::PrefEntry>{{"MapMax", 5}, {"Wined", 4}, {"NumberStar1", 5}, {"NumberStar2", 5},
                                             {"NumberStar3", 4}, {"NumberStar4", 5}};
    // Set here because this test does not use the menu fixture, which would otherwise reset it.
    MissionLine::isStartGame = true;
    IdleBot bot;
    NoLineOverTheMatch watch;
    MatchObserver* observers[] = {&watch};
    const MatchResult result = PlayMatch(o, bot, observers);
    EXPECT_NE(result.result, "broken") << result.failure;
    EXPECT_TRUE(watch.sawMatch);
}

}  // namespace
