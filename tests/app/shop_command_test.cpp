/*
 * Checks the shop command by calling RunShopCommand with argument lists and reading the JSON
 * report or the error text. One test walks a single save through a chain of purchases, where each
 * step starts from the coins the previous one left. The other checks that asking for something the
 * shop does not have exits 2, whereas a refused or declined purchase of a real item is a normal
 * result and exits 0.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/shop_command.h"
#include "platform/player_prefs.h"
#include "platform/sqlite_settings_store.h"
#include "platform/temp_dir.h"

namespace {

struct Step {
    std::vector<std::string> args;
    const char* result;
    int gcoinBefore, gcoinAfter;
    const char* after;  // the "after" field as JSON text
};

// One save, bought through in order: what each step prints and that every result exits 0.
TEST(ShopCommand, TapsThroughTheShopAndTheUpgradePanelAndPrintsWhatHappened) {
    TempDir dir;
    {
        // The block closes the store before the first command opens the same file.
        auto store = engine::SqliteSettingsStore::Open(dir / engine::SqliteSettingsStore::kFileName);
        store->Set("Coin", 1500);
    }
    // Item 1 costs 300 (1500 to 1200) and upgrade 1 costs 1000 (1200 to 200), so the second
    // upgrade meets a balance of 200 and nothing changes. The small product adds 10000.
    const Step steps[] = {
        {{"buy", "item", "1"}, "bought", 1500, 1200, "1"},
        {{"buy", "upgrade", "1"}, "bought", 1200, 200, "1"},
        {{"buy", "upgrade", "1"}, "refused", 200, 200, "1"},
        {{"buy", "item", "8"}, "refused", 200, 200, "0"},
        {{"buy", "product", "roadguard.gcoin.small", "--purchases", "decline"}, "declined", 200, 200, "{}"},
        {{"buy", "product", "roadguard.gcoin.small", "--purchases", "fail"}, "declined", 200, 200, "{}"},
        {{"buy", "product", "roadguard.gcoin.small"}, "bought", 200, 10200, R"({"Coin":10200})"},
        {{"buy", "product", "roadguard.removeads"}, "bought", 10200, 10200, R"({"RemoveAds":1})"},
    };
    for (const Step& step : steps) {
        std::vector<std::string> args = step.args;
        args.insert(args.end(), {"--data-dir", dir.path().string()});
        SCOPED_TRACE(args[1] + " " + args[2]);
        std::ostringstream out, err;
        ASSERT_EQ(RunShopCommand(args, out, err), 0) << err.str();
        const auto report = nlohmann::json::parse(out.str());
        EXPECT_EQ(report["what"], args[1] + " " + args[2]);
        EXPECT_EQ(report["result"], step.result);
        EXPECT_EQ(report["gcoinBefore"], step.gcoinBefore);
        EXPECT_EQ(report["gcoinAfter"], step.gcoinAfter);
        // Parsed on both sides so that spacing in the JSON does not matter.
        EXPECT_EQ(report["after"], nlohmann::json::parse(step.after));
    }
}

TEST(ShopCommand, RefusesWhatItCannotBuy) {
    const std::vector<std::vector<std::string>> refused = {
        {"buy", "item", "9"}, {"buy", "upgrade", "0"}, {"buy", "gem", "1"}, {"sell"},
        {"buy", "item", "1", "--purchases", "maybe"}};
    for (const auto& args : refused) {
        std::ostringstream out, err;
        EXPECT_EQ(RunShopCommand(args, out, err), 2) << args.back();
        EXPECT_NE(err.str().find("roadguard shop: "), std::string::npos);
    }
    TempDir dir;
    std::ostringstream out, err;
    EXPECT_EQ(RunShopCommand({"buy", "product", "nope", "--data-dir", dir.path().string()}, out, err), 2);
    EXPECT_EQ(err.str(), "roadguard shop: no product \"nope\" in content/products.json\n");
}

}  // namespace
