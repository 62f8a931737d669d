/*
 * Loads the game's own daily gifts and quests, then hands broken files to the reward loaders and
 * checks what they complain about. Each broken case names a file, its JSON text and one expected
 * fault; the file name also picks the loader. The loader must throw a ContentError whose fault
 * list holds that line, and a load that returns normally fails the case.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "gameplay_ui/event_dispatcher.h"
#include "platform/temp_dir.h"
#include "scenes/content_dir.h"
#include "scenes/content_error.h"
#include "scenes/reward_templates.h"

namespace {

TEST(RewardContent, TheGamesCalendarAndQuestsLoad) {
    const DailyCalendar calendar = LoadDailyCalendar(FindContentDir() / "daily_gift.json");
    // Guards the read of the first element below, which an empty list does not have.
    ASSERT_FALSE(calendar.days.empty());
    EXPECT_EQ(calendar.days[0].kind, RewardKind::coin);
    const QuestList quests = LoadQuestList(FindContentDir() / "quests.json");
    ASSERT_FALSE(quests.quests.empty());
    EXPECT_EQ(quests.quests[0].kind, QuestKind::KillEnemy);
}

struct BadFile {
    const char* file;
    const char* text;
    const char* fault;  // "PATH: message" as validate prints it
};

class RewardContentFaults : public ::testing::TestWithParam<BadFile> {};

TEST_P(RewardContentFaults, NameTheFieldAndNeverCrash) {
    // Each case writes into its own folder: the cases run in parallel and share file names.
    const TempDir dir;
    const auto path = dir / GetParam().file;
    // The temporary stream closes at the end of this statement, so the whole text is on disk
    // before a loader opens the file.
    std::ofstream(path) << GetParam().text;
    try {
        const std::string file = GetParam().file;
        // Any name other than the two gift files goes to the quest loader, so a case for a new
        // kind of file needs its own branch.
        if (file == "daily_gift.json") LoadDailyCalendar(path);
        else if (file == "timed_gift.json") LoadTimedGift(path);
        else LoadQuestList(path);
        ADD_FAILURE() << "accepted";
    } catch (const ContentError& e) {
        bool found = false;
        // Looks for the expected line among all faults, so order and further faults do not matter,
        // but the text must match to the letter: path "days" and message "missing field" give
        // "days: missing field".
        for (const ContentFault& f : e.faults()) found = found || (f.path + ": " + f.message) == GetParam().fault;
        EXPECT_TRUE(found) << e.what();
    }
}

// Most cases break one rule. In the one with two counts and one value, the message quotes both
// sizes, 2 and 1; the misspelt "day" is reported as the required "days" being absent.
INSTANTIATE_TEST_SUITE_P(
    Files, RewardContentFaults,
    ::testing::Values(
        BadFile{"daily_gift.json", R"({"days":[{"reward":"gem","value":5}]})",
                "days[0].reward: \"gem\" is not one of coin, item1, item2, item3, item4, item5, item6, item7, item8"},
        BadFile{"daily_gift.json", R"({"days":[{"reward":"coin","value":0}]})", "days[0].value: must be 1 or more, not 0"},
        BadFile{"daily_gift.json", R"({"day":[]})", "days: missing field"},
        BadFile{"timed_gift.json", R"({"gcoin":-5})", "gcoin: must be 1 or more, not -5"},
        BadFile{"timed_gift.json", R"({"gcoin":"lots"})", "gcoin: must be a whole number"},
        BadFile{"quests.json",
                R"({"quests":[{"reward":"coin","kind":"Kill","description":"x","count":[1],"value":[1]}]})",
                "quests[0].kind: \"Kill\" is not one of KillEnemy, WatchVideo5, NewLevel, PlayGame, All"},
        BadFile{"quests.json",
                R"({"quests":[{"reward":"coin","kind":"All","description":"x","count":[1,2],"value":[1]}]})",
                "quests[0].value: needs one reward per stage of \"count\" (2), not 1"},
        BadFile{"quests.json", R"({"quests":[{"reward":"coin","kind":"All","description":"x","count":[],"value":[]}]})",
                "quests[0].count: needs at least one stage"},
        BadFile{"quests.json", R"({"quests":[{"reward":"coin","kind":"All","count":[1],"value":[1]}]})",
                "quests[0].description: missing field"}));

}  // namespace
