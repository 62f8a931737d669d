#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "app/simulate_command.h"
#include "platform/player_prefs.h"
#include "platform/sqlite_settings_store.h"
#include "platform/temp_dir.h"

namespace {

struct Outcome {
    int code;
    nlohmann::ordered_json result;
    std::string err;
};

Outcome Simulate(std::vector<std::string> args, const std::filesystem::path& dataDir) {
    args.insert(args.begin(), {"--data-dir", dataDir.string()});
    std::ostringstream out, err;
    const int code = RunSimulateCommand(args, out, err);
    nlohmann::ordered_json result = out.str().empty() ? nlohmann::ordered_json() : nlohmann::ordered_json::parse(out.str());
    return {code, result, err.str()};
}

TEST(Simulate, TheReferenceBotWinsMap1ByTouchesAndTheSaveKeepsTheResult) {
    TempDir dir;
    const Outcome run = Simulate({"--map", "1", "--seed", "1"}, dir.path());
    ASSERT_EQ(run.code, 0) << run.err;
    const auto& r = run.result;
    EXPECT_EQ(r["result"], "win");
    EXPECT_GE(r["stars"].get<int>(), 3);
    EXPECT_GT(r["kills"].get<int>(), 0);
    EXPECT_GT(r["moneyTotal"].get<int>(), 0);
    EXPECT_EQ(r["wave"], r["waves"]);
    EXPECT_GT(r["gcoinAfter"].get<int>(), r["gcoinBefore"].get<int>());
    std::vector<std::string> keys;
    for (const auto& [key, value] : r.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"map", "difficulty", "seed", "bot", "result", "stars", "health",
                                              "healthDefault", "wave", "waves", "kills", "moneyTotal", "money",
                                              "gcoinBefore", "gcoinAfter", "gameSeconds", "frames", "wallMs"}));

    auto store = engine::SqliteSettingsStore::Open(dir.path() / engine::SqliteSettingsStore::kFileName);
    EXPECT_EQ(std::get<int>(*store->Get("Coin")), r["gcoinAfter"].get<int>());
    EXPECT_EQ(std::get<int>(*store->Get("NumberStar1")), r["stars"].get<int>());
    EXPECT_EQ(std::get<int>(*store->Get("MapMax")), 2);
    EXPECT_EQ(std::get<int>(*store->Get("PassLevel1")), 1);
}

TEST(Simulate, TheIdleBotLoses) {
    TempDir dir;
    const Outcome run = Simulate({"--map", "1", "--bot", "idle"}, dir.path());
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.result["result"], "lose");
    EXPECT_EQ(run.result["stars"], 0);
    EXPECT_EQ(run.result["health"], 0);
    EXPECT_EQ(run.result["gcoinAfter"], 0);
}

TEST(Simulate, TheSameArgumentsGiveTheSameMatch) {
    TempDir a, b;
    Outcome first = Simulate({"--map", "1", "--seed", "5", "--difficulty", "hard"}, a.path());
    Outcome second = Simulate({"--map", "1", "--seed", "5", "--difficulty", "hard"}, b.path());
    first.result.erase("wallMs");
    second.result.erase("wallMs");
    EXPECT_EQ(first.result, second.result);
    EXPECT_EQ(first.result["difficulty"], "hard");
}

TEST(Simulate, TimeoutAndCommandLineErrors) {
    TempDir dir;
    const Outcome timeout = Simulate({"--map", "1", "--max-seconds", "5"}, dir.path());
    EXPECT_EQ(timeout.code, 3);
    EXPECT_EQ(timeout.result["result"], "timeout");
    const std::pair<std::vector<std::string>, const char*> bad[] = {
        {{}, "--map is required"},
        {{"--map", "0"}, "--map 0: no such map; the maps are 1 to 38"},
        {{"--map", "1", "--bot", "clever"}, "bad value for --bot"},
        {{"--map", "1", "--difficulty", "Hard"}, "bad value for --difficulty"},
        {{"--map", "1", "--frobnicate", "1"}, "unknown option --frobnicate"},
        {{"--map"}, "--map needs a value"},
        {{"--map", "1", "--max-seconds", "0"}, "bad value for --max-seconds"},
        {{"--map", "1", "--max-seconds", "14401"}, "bad value for --max-seconds"},
        {{"--map", "1", "--max-seconds", "1e300"}, "bad value for --max-seconds"},
        {{"--map", "1", "--max-seconds", "inf"}, "bad value for --max-seconds"},
        {{"--map", "1", "--max-seconds", "nan"}, "bad value for --max-seconds"},
    };
    for (const auto& [args, message] : bad) {
        const Outcome run = Simulate(args, dir.path());
        EXPECT_EQ(run.code, 2) << message;
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    }
    const Outcome missing = Simulate({"--map", "1", "--content", (dir.path() / "nothing").string()}, dir.path());
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.err.find("bad content"), std::string::npos) << missing.err;
}

// Through the menu the save decides what can be played: after two wins map 3 is open and plays.
TEST(Simulate, FromTheMenuPlaysMap3AfterTwoWinsAndRefusesWhatIsStillLocked) {
    TempDir dir;
    for (const char* map : {"1", "2"}) ASSERT_EQ(Simulate({"--from-menu", "--map", map}, dir.path()).code, 0);
    const Outcome third = Simulate({"--from-menu", "--map", "3"}, dir.path());
    ASSERT_EQ(third.code, 0) << third.err;
    EXPECT_EQ(third.result["map"], 3);
    EXPECT_EQ(third.result["result"], "win");
    const Outcome locked = Simulate({"--from-menu", "--map", "9"}, dir.path());
    EXPECT_EQ(locked.code, 1);
    EXPECT_EQ(locked.err, "roadguard simulate: map 9 is still locked in this save\n");
    const Outcome hard = Simulate({"--from-menu", "--difficulty", "hard", "--map", "2"}, dir.path());
    EXPECT_EQ(hard.code, 1);
    EXPECT_EQ(hard.err, "roadguard simulate: hard is still locked in this save (it opens once normal's map 11 is open)\n");
}

}  // namespace
