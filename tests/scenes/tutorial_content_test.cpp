/*
 * Validates the shipped tutorial file, then spoils one field at a time in a copy of it and checks
 * the fault reported. Working from the shipped JSON keeps the rest of each record sound, so a
 * fault can come only from the field a case touched.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/temp_dir.h"
#include "scenes/content_dir.h"
#include "scenes/tutorial_content.h"

namespace {

TEST(TutorialContent, TheShippedFileIsSoundAndEveryCheckPointHasItsHandWalk) {
    const auto file = FindContentDir() / "tutorial.json";
    EXPECT_TRUE(ValidateTutorial(file).empty());
    const TutorialContent t = LoadTutorial(file);
    ASSERT_FALSE(t.checkPoints.empty());
    EXPECT_EQ(t.handWalkEnds.size(), t.checkPoints.size());
    // The cast also catches a negative index, which turns into a huge unsigned number and fails
    // the comparison.
    EXPECT_LT(static_cast<std::size_t>(t.airStrikeCheckPoint), t.checkPoints.size());
}

TEST(TutorialContent, FaultsNameTheField) {
    struct Case {
        const char* what;
        void (*spoil)(nlohmann::json&);
        const char* path;
        const char* words;
    };
    // These cases lean on the shipped values: index 3 is out of range only while there are at most
    // three check points, and erasing element 4 leaves four thresholds only if there were five.
    const Case cases[] = {
        {"no check points", [](nlohmann::json& j) { j.erase("checkPoints"); }, "checkPoints", "missing"},
        {"empty check points", [](nlohmann::json& j) { j["checkPoints"] = nlohmann::json::array(); }, "checkPoints", "at least one"},
        {"a point of one number", [](nlohmann::json& j) { j["watchPoint"] = {1}; }, "watchPoint", "two numbers"},
        {"walks short of the points", [](nlohmann::json& j) { j["handWalkEnds"].erase(0); }, "handWalkEnds", "one point per check point"},
        {"air strike past the points", [](nlohmann::json& j) { j["airStrikeCheckPoint"] = 3; }, "airStrikeCheckPoint", "index of a check point"},
        {"radius 0", [](nlohmann::json& j) { j["radiusCheckEnemy"] = 0; }, "radiusCheckEnemy", "above 0"},
        {"a period of 0", [](nlohmann::json& j) { j["timings"]["itemWatchEvery"] = 0; }, "timings.itemWatchEvery", "above 0"},
        {"a wait below 0", [](nlohmann::json& j) { j["timings"]["upgradeHand"] = -1; }, "timings.upgradeHand", "at least 0"},
        {"a wait missing", [](nlohmann::json& j) { j["timings"].erase("nextItemLesson"); }, "timings.nextItemLesson", "missing"},
        {"four gun thresholds", [](nlohmann::json& j) { j["addGun"]["hitPoints"].erase(4); }, "addGun.hitPoints", "needs 5 numbers"},
    };
    std::ifstream in(FindContentDir() / "tutorial.json");
    const nlohmann::json shipped = nlohmann::json::parse(in);
    TempDir dir;
    const auto file = dir / "tutorial.json";
    for (const Case& c : cases) {
        nlohmann::json spoilt = shipped;
        c.spoil(spoilt);
        std::ofstream(file) << spoilt.dump();
        const auto faults = ValidateTutorial(file);
        // Exactly one fault is allowed, so the validator must not add follow-on faults: with the
        // check points erased, it may not also complain that the hand walks differ in number.
        ASSERT_EQ(faults.size(), 1u) << c.what;
        EXPECT_EQ(faults[0].path, c.path) << c.what;
        // The path must match exactly, but the message needs only to contain the words, so its
        // wording can grow around them.
        EXPECT_NE(faults[0].message.find(c.words), std::string::npos) << faults[0].ToString();
        EXPECT_EQ(faults[0].file, file.generic_string());
    }
}

}  // namespace
