/*
 * Checks the validate command, which reads a content folder and reports faults with their file and
 * field, against the game's own content and against broken copies. BrokenContent copies the
 * content into a TempDir for each test; a test damages the copy, runs Validate and looks for the
 * expected lines on stderr. ContentRefusal and one later test also give broken content to the
 * simulate command, which must refuse it too. Expected numbers such as 38 maps or 21 paths follow
 * the game's current content and change with it.
 */
#include "app/validate_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/simulate_command.h"
#include "platform/temp_dir.h"

namespace {

const std::filesystem::path kContent = std::filesystem::path(ROADGUARD_SOURCE_DIR) / "content";

struct Outcome {
    int code;
    std::string out;
    std::string err;
};

Outcome Validate(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = RunValidateCommand(args, out, err);
    return {code, out.str(), err.str()};
}

// A copy of the game's content to break.
class BrokenContent : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::copy(kContent, root(), std::filesystem::copy_options::recursive); }
    std::filesystem::path root() const { return dir / "content"; }

    // Rewrites one JSON file of the copy; the .tmj maps are JSON too. If change throws, the file
    // stays as it was. Assigning to a key that does not exist adds it without complaint, so a
    // misspelt name breaks something other than intended.
    void Edit(const std::string& file, const std::function<void(nlohmann::json&)>& change) {
        const auto path = root() / file;
        nlohmann::json doc = nlohmann::json::parse(std::ifstream(path));
        change(doc);
        // The stream is a temporary, so the text is flushed and the file closed before the next
        // Validate reads it.
        std::ofstream(path) << doc.dump(1);
    }

    TempDir dir;
};

TEST(ValidateCommand, TheGamesContentPasses) {
    const Outcome run = Validate({kContent.string()});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // The test map is checked but is not one of the game's maps.
    EXPECT_EQ(run.out, "content OK: the game's 38 maps (map01 to map38) in " + kContent.generic_string() +
                           "; other map files checked: maps/test_three_roads.tmj\n");
}

TEST(ValidateCommand, WithoutAFolderItChecksTheGamesContent) {
    const Outcome run = Validate({});
    EXPECT_EQ(run.code, 0) << run.err;
}

TEST(ValidateCommand, JsonSummaryGivesPathsAndWavesPerMap) {
    const Outcome run = Validate({kContent.string(), "--summary", "--json"});
    ASSERT_EQ(run.code, 0) << run.err;
    const auto doc = nlohmann::json::parse(run.out);
    // These stay null when a map is not in the report, and the assertions below then stop the test
    // before they are read. They point into doc, so doc must not change meanwhile.
    const nlohmann::json* map01 = nullptr;
    const nlohmann::json* three = nullptr;
    ASSERT_EQ(doc.at("maps").size(), 38u);
    for (const auto& map : doc.at("maps"))
        if (map.at("map") == "Map01") map01 = &map;
    ASSERT_EQ(doc.at("otherMaps").size(), 1u);
    if (doc.at("otherMaps")[0].at("map") == "Test_three_roads") three = &doc.at("otherMaps")[0];
    ASSERT_NE(map01, nullptr) << run.out;
    EXPECT_EQ(map01->at("roads"), 1);
    EXPECT_EQ(map01->at("seaRoads"), 0);
    // Each road counts 21 paths here: 1 road gives 21, and the test map's 3 roads, one of them a
    // sea road, give 63.
    EXPECT_EQ(map01->at("paths"), 21);
    ASSERT_EQ(map01->at("pointsPerPath").size(), 21u);
    ASSERT_EQ(map01->at("alarmIndexPerPath").size(), 21u);
    EXPECT_GT(map01->at("pointsPerPath")[0].get<int>(), map01->at("alarmIndexPerPath")[0].get<int>());
    EXPECT_EQ(map01->at("waves"), 8);
    ASSERT_EQ(map01->at("enemiesPerWave").size(), 8u);
    EXPECT_EQ(map01->at("enemiesPerWave")[0], 6);
    EXPECT_TRUE(map01->at("poolSizePerKind").contains("1"));
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(three->at("paths"), 63);
    EXPECT_EQ(three->at("seaRoads"), 1);
}

TEST(ValidateCommand, CommandLine) {
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string inOut;
        std::string inErr;
    };
    // Each row needs at least one argument, as the failure message prints args[0]. An empty inOut
    // or inErr is found in any text, so a row names text just for the stream that matters.
    const Case cases[] = {
        {{"--help"}, 0, "usage: roadguard validate", ""},
        {{kContent.string(), "--summary"}, 0, "Map01: roads 1 (sea 0), paths 21, waves 8, enemies ", ""},
        {{kContent.string(), "--summary"}, 0, "\nother map files (not played by the game):\nTest_three_roads: roads 3 (sea 1)", ""},
        {{"--json"}, 2, "", "--json goes with --summary"},
        {{"--strict"}, 2, "", "unexpected \"--strict\""},
        {{"a", "b"}, 2, "", "unexpected \"b\""},
        {{"/no/such/folder"}, 1, "", "no content folder at /no/such/folder"},
    };
    for (const Case& c : cases) {
        const Outcome run = Validate(c.args);
        EXPECT_EQ(run.code, c.code) << c.args[0];
        EXPECT_NE(run.out.find(c.inOut), std::string::npos) << run.out;
        EXPECT_NE(run.err.find(c.inErr), std::string::npos) << run.err;
    }
}

TEST_F(BrokenContent, EveryFaultIsPrintedWithItsFileAndPath) {
    Edit("maps/map01.tmj", [](nlohmann::json& doc) {
        auto& polyline = doc["layers"][0]["objects"][0]["polyline"];
        // json::array is spelled out because plain braces round a single JSON value may be taken
        // as a copy of that value rather than a list holding it. The road keeps its first point,
        // one short of the two it needs.
        polyline = nlohmann::json::array({polyline[0]});
    });
    Edit("waves/map01.json", [](nlohmann::json& doc) { doc["waves"][1]["entries"][0]["spacing"] = 0.1; });
    Edit("waves/test_three_roads.json", [](nlohmann::json& doc) { doc["boats"] = {17}; });
    const Outcome run = Validate({root().string()});
    EXPECT_EQ(run.code, 1);
    const std::string maps = (root() / "maps").generic_string();
    const std::string waves = (root() / "waves").generic_string();
    EXPECT_NE(run.err.find(maps + "/map01.tmj: layers[0].objects[0].polyline: a road needs at least 2 points\n"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find(waves + "/map01.json: waves[1].entries[0].spacing: must be at least 0.25 s"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find(waves + "/test_three_roads.json: boats: "), std::string::npos) << run.err;
    // The three edits are reported in one run, so a fault in one file must not stop the checks of
    // the others.
    EXPECT_NE(run.err.find("3 faults"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
}

TEST_F(BrokenContent, MapsAndWaveFilesComeInPairs) {
    // Now map01 has no waves, and map99 has waves but no map, so both directions of the pairing
    // are tested. The $ stands where a field path would: the fault lies with the file as a whole.
    std::filesystem::remove(root() / "waves/map01.json");
    std::filesystem::copy_file(root() / "waves/test_three_roads.json", root() / "waves/map99.json");
    const Outcome run = Validate({root().string()});
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("maps/map01.tmj: $: no wave file waves/map01.json"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("waves/map99.json: $: no map file maps/map99.tmj"), std::string::npos) << run.err;
}

TEST_F(BrokenContent, AFolderWithOnlyATestMapHasNoGameToPlay) {
    // Collected first and removed afterwards, because deleting entries while a directory_iterator
    // walks the folder leaves it unspecified what the walk still sees. The test map's name starts
    // with test, not map, so it survives.
    std::vector<std::filesystem::path> campaign;
    for (const char* folder : {"maps", "waves"})
        for (const auto& entry : std::filesystem::directory_iterator(root() / folder))
            if (entry.path().stem().string().starts_with("map")) campaign.push_back(entry.path());
    for (const auto& file : campaign) std::filesystem::remove(file);
    const Outcome run = Validate({root().string()});
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("maps: $: no campaign map (maps/map01.tmj)"), std::string::npos) << run.err;
}

TEST_F(BrokenContent, AFolderWithoutMapsFails) {
    std::filesystem::remove_all(root() / "maps");
    const Outcome run = Validate({root().string()});
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("no map files"), std::string::npos) << run.err;
}

}  // namespace

namespace {

TEST_F(BrokenContent, EnemyKindsAreCheckedAndMatchedAgainstTheWaves) {
    Edit("enemies.json", [](nlohmann::json& doc) {
        doc["kinds"]["2"]["heart"] = -5;
        doc["kinds"]["3"].erase("speedMove");
        // A complete copy of kind 1, so its number is the only thing wrong with it.
        doc["kinds"]["19"] = doc["kinds"]["1"];
    });
    // Kind 17 is within 1 to 18 but is no land kind. The message for it is looked for in the
    // second run, once enemies.json is sound again.
    Edit("waves/map01.json", [](nlohmann::json& doc) { doc["waves"][0]["entries"][0]["kind"] = 17; });
    const Outcome run = Validate({root().string()});
    EXPECT_EQ(run.code, 1);
    const std::string enemies = (root() / "enemies.json").generic_string();
    for (const std::string& line : {enemies + ": kinds.2.heart: must not be negative",
                                   enemies + ": kinds.3.speedMove: missing field",
                                   enemies + ": kinds.19: a kind is a number from 1 to 18"})
        EXPECT_NE(run.err.find(line), std::string::npos) << run.err;
    Edit("enemies.json", [](nlohmann::json& doc) {
        doc["kinds"]["2"]["heart"] = 345;
        doc["kinds"]["3"]["speedMove"] = 6;
        doc["kinds"].erase("19");
    });
    const Outcome again = Validate({root().string()});
    EXPECT_NE(again.err.find((root() / "waves").generic_string() +
                             "/map01.json: waves[0].entries[0].kind: kind 17 is no land kind of enemies.json"),
              std::string::npos)
        << again.err;
}

}  // namespace

namespace {

Outcome Simulate(const std::filesystem::path& content) {
    TempDir data;
    std::ostringstream out, err;
    const int code = RunSimulateCommand(
        {"--map", "1", "--data-dir", data.path().string(), "--content", content.string()}, out, err);
    return {code, out.str(), err.str()};
}

// Returns a reference into the map, so writing through it edits the document. It relies on the
// first object of the first layer being a road.
nlohmann::json& Polyline(nlohmann::json& map) { return map["layers"][0]["objects"][0]["polyline"]; }

// Content past the limits, or that the game's other files contradict: validate names the file and
// field, and a match refuses the same content with the same line rather than play it.
TEST(ContentRefusal, SimulateRefusesWhatValidateRefuses) {
    using nlohmann::json;
    struct Case {
        std::string file;
        std::function<void(json&)> change;
        std::string line;  // after "CONTENT/"
    };
    // The file edited and the file named can differ: removing kind 1 from enemies.json is reported
    // at the wave that uses it. The two heart values hit separate limits: 1e300 is outside the
    // general range of 1000000000, while 5e7 is inside it but above the maxHealth of 10000000.
    // limits.json is itself bounded, so a limit cannot be raised at will.
    const Case cases[] = {
        {"enemies.json", [](json& d) { d["kinds"].erase("1"); },
         "waves/map01.json: waves[0].entries[0].kind: kind 1 is no land kind of enemies.json"},
        {"enemies.json", [](json& d) { d["kinds"]["1"]["heart"] = 1e300; },
         "enemies.json: kinds.1.heart: must be a number from -1000000000 to 1000000000"},
        {"enemies.json", [](json& d) { d["kinds"]["1"]["heart"] = 5e7; },
         "enemies.json: kinds.1.heart: at most 10000000 (maxHealth of limits.json)"},
        {"enemies.json", [](json& d) { d["kinds"]["1"]["getMoney"] = 2147483647; },
         "enemies.json: kinds.1.getMoney: must be from 0 to 10000 (maxGetMoney of limits.json)"},
        {"limits.json", [](json& d) { d["maxRoads"] = 1000; }, "limits.json: maxRoads: must be from 1 to 16"},
        {"maps/map01.tmj", [](json& d) { d["properties"][3]["value"] = 2000000; },
         "maps/map01.tmj: properties[3].value: startMoney must be from 0 to 1000000 (maxStartMoney of limits.json)"},
        {"maps/map01.tmj", [](json& d) { Polyline(d)[1]["x"] = 1e9; },
         "maps/map01.tmj: layers[0].objects[0].polyline[1].x: must be from -10000 to 10000 px"},
        {"maps/map01.tmj",
         [](json& d) {
             // The road of map 1 has 9 points, so 100 repeats of the last one give the 109 in the
             // message; a change to that road changes this number.
             for (int i = 0; i < 100; ++i) Polyline(d).push_back(Polyline(d).back());
         },
         "maps/map01.tmj: layers[0].objects[0].polyline: a road of 109 points; at most 100"},
        {"maps/map01.tmj", [](json& d) { Polyline(d) = json::array({Polyline(d)[0], Polyline(d)[0]}); },
         "maps/map01.tmj: layers[0].objects[0].polyline: a road of zero length"},
        {"maps/map01.tmj", [](json& d) { d["layers"].erase(2); }, "maps/map01.tmj: layers: the map has no gun places"},
        {"waves/map01.json", [](json& d) { d["waves"][0]["entries"][0]["count"] = 2147483647; },
         "waves/map01.json: waves[0].entries[0].count: must be from 1 to 500"},
    };
    for (const Case& c : cases) {
        // A new copy for each row, or the faults of earlier rows would pile up and hide which one
        // caused the refusal.
        TempDir dir;
        const auto root = dir / "content";
        std::filesystem::copy(kContent, root, std::filesystem::copy_options::recursive);
        json doc = json::parse(std::ifstream(root / c.file));
        c.change(doc);
        std::ofstream(root / c.file) << doc.dump(1);
        const std::string line = root.generic_string() + "/" + c.line;
        const Outcome validate = Validate({root.string()});
        EXPECT_EQ(validate.code, 1) << c.line;
        EXPECT_NE(validate.err.find(line), std::string::npos) << validate.err;
        const Outcome simulate = Simulate(root);
        EXPECT_EQ(simulate.code, 1) << c.line;
        EXPECT_EQ(simulate.out, "") << "no match was played";
        EXPECT_NE(simulate.err.find("roadguard simulate: bad content:\n"), std::string::npos) << simulate.err;
        EXPECT_NE(simulate.err.find(line), std::string::npos) << simulate.err;
    }
}

// What the folders hold can be other than a file: each such entry is a fault naming it, and the
// summary is never written with a name JSON cannot hold.
TEST_F(BrokenContent, EntriesThatAreNoReadableFileNameTheirPath) {
    const auto maps = root() / "maps";
    // A link to itself shows up in the folder, but opening it fails with the system's loop error,
    // whose text is expected below.
    std::filesystem::create_symlink("loop.tmj", maps / "loop.tmj");
    std::filesystem::remove(maps / "map02.tmj");
    std::filesystem::create_directory(maps / "map02.tmj");
    // The byte 0xff occurs nowhere in UTF-8, and messages print it as the four characters \xFF.
    // The map and the wave file get the same odd name, so they still form a pair and the name is
    // the only fault.
    const std::string odd = "m\xff";
    std::filesystem::copy_file(maps / "map03.tmj", maps / (odd + ".tmj"));
    std::filesystem::copy_file(root() / "waves/map03.json", root() / "waves" / (odd + ".json"));
    const Outcome run = Validate({root().string(), "--summary", "--json"});
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.out, "");
    const std::string at = maps.generic_string() + "/";
    for (const std::string& line :
         {at + "loop.tmj: $: cannot read the file: Too many levels of symbolic links",
          at + "map02.tmj: $: is a folder, not a file", at + "m\\xFF.tmj: $: the file name is not valid UTF-8",
          (root() / "waves").generic_string() + "/m\\xFF.json: $: the file name is not valid UTF-8"})
        EXPECT_NE(run.err.find(line + "\n"), std::string::npos) << line << "\n" << run.err;
    // Map 1 itself is intact here, yet it is not played: a fault in another map is enough to
    // refuse the content.
    const Outcome simulate = Simulate(root());
    EXPECT_EQ(simulate.code, 1);
    EXPECT_NE(simulate.err.find(at + "map02.tmj: $: is a folder, not a file"), std::string::npos) << simulate.err;
}

TEST_F(BrokenContent, AnItemFaultIsPrintedWithItsFileAndPath) {
    // Damage must be above 0, so 0 itself is a fault, unlike an enemy's heart, which just must not
    // be negative.
    Edit("items.json", [](nlohmann::json& doc) { doc["timeBomb"]["damage"] = 0; });
    const Outcome run = Validate({root().string()});
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find(root().generic_string() + "/items.json: timeBomb.damage: must be above 0"), std::string::npos)
        << run.err;
}

}  // namespace
