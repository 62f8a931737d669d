/*
 * Checks the item settings read from JSON against the values the game relies on, then proves that
 * damage to them is noticed. The shipped file must validate and carry the expected stock keys and
 * gift table. For the fault cases a fresh copy of that file is parsed, spoiled in one place,
 * written to a temporary folder and passed to both the validator and the loader, so every case
 * starts from sound data.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/temp_dir.h"
#include "scenes/content_dir.h"
#include "scenes/item_content.h"

namespace {

using nlohmann::json;

// Parses the file anew on each call, so what one case spoils does not carry over into the next.
json Shipped() {
    std::ifstream in(FindContentDir() / "items.json");
    return json::parse(in);
}

TEST(ItemContent, TheShippedFileIsSoundAndHoldsTheGiftTable) {
    EXPECT_TRUE(ValidateItems(FindContentDir() / "items.json").empty());
    const ItemContent c = LoadItems(FindContentDir() / "items.json");
    const int giftMaps[] = {2, 3, 5, 8, 12, 15, 18, 21};
    const int giftAmounts[] = {2, 2, 2, 2, 2, 2, 1, 1};
    // Items are numbered from 1 while the two tables start at 0: item 3 must be given on map
    // giftMaps[2] = 5, in the amount giftAmounts[2] = 2.
    for (int n = 1; n <= kItemKinds; ++n) {
        EXPECT_EQ(c.item(n).stockKey, "item" + std::to_string(n));
        EXPECT_EQ(c.item(n).giftMap, giftMaps[n - 1]) << n;
        EXPECT_EQ(c.item(n).giftAmount, giftAmounts[n - 1]) << n;
    }
}

TEST(ItemContent, FaultsNameTheFileAndTheJsonPath) {
    struct Case {
        const char* what;
        std::function<void(json&)> spoil;
        const char* path;
        const char* words;
    };
    // Each entry makes one change, and the words are a piece of the message expected at that path.
    // Indexes in paths start at 0, so items[2] must hold item3, and erase(7) drops the eighth
    // item.
    const Case cases[] = {
        {"an item out of order", [](json& d) { d["items"][2]["item"] = "item4"; }, "items[2].item", "item3"},
        {"a stock key the store does not use", [](json& d) { d["items"][0]["stockKey"] = "mine"; }, "items[0].stockKey", "\"item1\""},
        {"a price the shop does not charge", [](json& d) { d["items"][6]["price"] = 1; }, "items[6].price", "12000"},
        {"a gift on the tutorial map", [](json& d) { d["items"][1]["giftMap"] = 1; }, "items[1].giftMap", "map 2"},
        {"seven items", [](json& d) { d["items"].erase(7); }, "items", "eight"},
        {"a mine without damage", [](json& d) { d["mine"].erase("damage"); }, "mine.damage", "missing"},
        {"a blast that never grows past its start", [](json& d) { d["growingBomb"]["radiusMax"] = 0.1; },
         "growingBomb.radiusMax", "0.1"},
        {"a negative time-bomb radius", [](json& d) { d["timeBomb"]["radius"] = -1; }, "timeBomb.radius", "above 0"},
        {"a scatter that is upside down", [](json& d) { d["airStrike"]["maxDistan"] = -2; }, "airStrike.maxDistan", "minDistan"},
        {"a helicopter with no shells", [](json& d) { d["heavyAirStrike"]["shells"] = 0; }, "heavyAirStrike.shells", "1..64"},
        {"a sweep that goes nowhere", [](json& d) { d["freezeSweep"]["to"] = d["freezeSweep"]["from"]; }, "freezeSweep.to", "differ"},
        {"a sweep point with one number", [](json& d) { d["destroySweep"]["from"] = json::array({1}); },
         "destroySweep.from", "two numbers"},
        {"a cannon range table too short", [](json& d) { d["cannon"]["range"].erase(0); }, "cannon.range", "5"},
        {"a key frame after the shot's end", [](json& d) { d["heavyGun"]["shotKeySeconds"] = 9; },
         "heavyGun.shotKeySeconds", "shotSeconds"},
        {"a text where a number belongs", [](json& d) { d["cutter"]["damage"] = "lots"; }, "cutter.damage", "number"},
    };
    TempDir dir;
    const auto file = dir / "items.json";
    for (const Case& c : cases) {
        json doc = Shipped();
        c.spoil(doc);
        std::ofstream(file) << doc.dump(2);
        const auto faults = ValidateItems(file);
        ASSERT_FALSE(faults.empty()) << c.what;
        bool found = false;
        // One change may lead to several faults, so the expected one may stand anywhere in the
        // list, but path, words and file must all match on the same fault.
        for (const ContentFault& f : faults)
            found = found || (f.path == c.path && f.message.find(c.words) != std::string::npos && f.file == file.generic_string());
        EXPECT_TRUE(found) << c.what << ": first fault " << faults[0].ToString();
        // The loader must refuse by throwing what the validator only reports.
        EXPECT_THROW(LoadItems(file), ContentError) << c.what;
    }
    // Text that ends too early has no fields to name, so the single fault points at the root,
    // written $.
    std::ofstream(file) << "{ \"items\": [";
    const auto broken = ValidateItems(file);
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(broken[0].path, "$");
}

}  // namespace
