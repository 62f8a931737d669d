#include "app/validate_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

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

    void Edit(const std::string& file, const std::function<void(nlohmann::json&)>& change) {
        const auto path = root() / file;
        nlohmann::json doc = nlohmann::json::parse(std::ifstream(path));
        change(doc);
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
    EXPECT_NE(run.err.find("3 faults"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
}

TEST_F(BrokenContent, MapsAndWaveFilesComeInPairs) {
    std::filesystem::remove(root() / "waves/map01.json");
    std::filesystem::copy_file(root() / "waves/test_three_roads.json", root() / "waves/map99.json");
    const Outcome run = Validate({root().string()});
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("maps/map01.tmj: $: no wave file waves/map01.json"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("waves/map99.json: $: no map file maps/map99.tmj"), std::string::npos) << run.err;
}

TEST_F(BrokenContent, AFolderWithOnlyATestMapHasNoGameToPlay) {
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
        doc["kinds"]["19"] = doc["kinds"]["1"];
    });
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
