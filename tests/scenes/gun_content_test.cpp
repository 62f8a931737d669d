/*
 * Checks the gun content file and the objects built from it. The shipped guns.json must validate
 * without faults, and copies of it spoiled in one place must be refused with the right path and
 * reason. The templates built from the loaded content must have the layers, components and named
 * children that other code looks up.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "guns/lightning_gun.h"
#include "guns/slow_gun.h"
#include "platform/circle_collider2d.h"
#include "platform/headless/headless_runner.h"
#include "platform/layer_mask.h"
#include "platform/ray_collider.h"
#include "platform/temp_dir.h"
#include "scenes/content_dir.h"
#include "scenes/gun_templates.h"

namespace {

using nlohmann::json;

json Shipped() {
    std::ifstream in(FindContentDir() / "guns.json");
    return json::parse(in);
}

// One way to spoil the shipped file: spoil edits the parsed JSON, path is where the fault must be
// reported, and words is a part of the expected message.
struct FaultCase {
    const char* what;
    std::function<void(json&)> spoil;
    const char* path;
    const char* words;
};

TEST(GunContent, TheShippedFileIsSound) {
    EXPECT_TRUE(ValidateGuns(FindContentDir() / "guns.json").empty());
    const GunContent content = LoadGuns(FindContentDir() / "guns.json");
    // A gun's price stands in two places, the buy bar and the first level of its own cost table,
    // and they must agree. indexGun counts from 1 and the price list from 0, hence the - 1.
    for (const GunKindData& k : content.kinds)
        EXPECT_EQ(content.buyBar.gunPrices[static_cast<std::size_t>(k.indexGun - 1)], k.moneyUpEachLevel[0]);
}

TEST(GunContent, FaultsNameTheFileAndTheJsonPath) {
    // Some limits depend on other values in the file. In the first case, erase(4) takes the fifth
    // entry and leaves four where five levels are needed. A refund is measured against the money
    // spent so far, and bolts per tick against the number of bolt objects.
    const FaultCase cases[] = {
        {"a short level table", [](json& d) { d["kinds"][0]["moneyUpEachLevel"].erase(4); },
         "kinds[0].moneyUpEachLevel", "5"},
        {"buy price and purchase price differ", [](json& d) { d["buyBar"]["fireCreackerPrise"][2] = 225; },
         "buyBar.fireCreackerPrise[2]", "purchase price"},
        {"a refund above the money spent", [](json& d) { d["kinds"][1]["priceSellEachLevel"][3] = 800; },
         "kinds[1].priceSellEachLevel[3]", "spent"},
        {"more than ten bolts", [](json& d) { d["kinds"][5]["lightning"]["bolts"] = 11; },
         "kinds[5].lightning.bolts", "10"},
        {"more bolts per tick than bolt objects", [](json& d) { d["kinds"][5]["lightning"]["numberCartrigdeLightEachLevel"][4] = 5; },
         "kinds[5].lightning.numberCartrigdeLightEachLevel[4]", "bolt objects"},
        {"a kind out of order", [](json& d) { d["kinds"][3]["class"] = "LaserGun"; },
         "kinds[3].class", "RocketGun"},
        {"a burst gun without bursts", [](json& d) { d["kinds"][0].erase("burst"); }, "kinds[0].burst", "missing"},
        {"a fractional shot count", [](json& d) { d["kinds"][3]["burst"]["numberCartrigdeOfTurnEachLevel"][0] = 1.5; },
         "kinds[3].burst.numberCartrigdeOfTurnEachLevel[0]", "whole"},
        {"a text where a number belongs", [](json& d) { d["kinds"][2]["timeUpEachLevel"][1] = "4"; },
         "kinds[2].timeUpEachLevel[1]", "number"},
    };
    TempDir dir;
    const auto file = dir / "guns.json";
    for (const FaultCase& c : cases) {
        // Read afresh for each case, so that one case's damage doesn't carry over into the next.
        json doc = Shipped();
        c.spoil(doc);
        std::ofstream(file) << doc.dump(2);
        const auto faults = ValidateGuns(file);
        ASSERT_FALSE(faults.empty()) << c.what;
        bool found = false;
        // One edit may cause several faults, so the expected one is looked for among them all and
        // need not come first.
        for (const ContentFault& f : faults)
            found = found || (f.path == c.path && f.message.find(c.words) != std::string::npos &&
                              f.file == file.generic_string());
        EXPECT_TRUE(found) << c.what << ": first fault " << faults[0].ToString();
        EXPECT_THROW(LoadGuns(file), ContentError) << c.what;
    }
    // Text that isn't whole JSON has no inner path to name, so it gives a single fault at the
    // root, "$".
    std::ofstream(file) << "{ \"kinds\": [";
    const auto broken = ValidateGuns(file);
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(broken[0].path, "$");
}

TEST(GunContent, TemplatesCarryTheNamedPartsTheEnemiesAndTheMenuLookFor) {
    engine::HeadlessRunner run;
    const GunContent content = LoadGuns(FindContentDir() / "guns.json");
    for (const GunKindData& k : content.kinds) {
        engine::GameObject* gun = BuildGunTemplate(k, content.gunRadius);
        EXPECT_FALSE(gun->activeSelf());
        EXPECT_EQ(gun->layer, engine::LayerMask::NameToLayer("FireCreacker"));
        EXPECT_NE(gun->GetComponent<engine::CircleCollider2D>(), nullptr) << "seen by the hand hint";
        EXPECT_NE(gun->GetComponent<engine::RayCollider>(), nullptr) << "seen by taps and crowding";
        auto* c = gun->GetComponent<Gun>();
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->name, k.name);
        for (int level = 0; level < kGunLevels; ++level) {
            engine::GameObject* body = gun->Find("Body" + std::to_string(level));
            ASSERT_NE(body, nullptr);
            // activeSelf is the object's own flag, so the first body can be active while the gun
            // that holds it is not. The other levels' bodies exist from the start but are switched
            // off.
            EXPECT_EQ(body->activeSelf(), level == 0);
            EXPECT_EQ(c->rotatingParts[static_cast<std::size_t>(level)].get(), body->Find("Barrel"));
        }
    }
    // kind() takes the gun's number counted from 1, so kind(6) here is the lightning gun that the
    // fault cases reach as kinds[5].
    engine::GameObject* slow = BuildGunTemplate(content.kind(2), content.gunRadius);
    engine::GameObject* beam = slow->Find("Dan Slow");
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(beam->layer, engine::LayerMask::NameToLayer("Slow"));
    EXPECT_NE(BuildGunTemplate(content.kind(5), content.gunRadius)->Find("Phun Lua1"), nullptr);
    engine::GameObject* light = BuildGunTemplate(content.kind(6), content.gunRadius);
    // The template holds one child for each bolt, which is why the file may not ask for more bolts
    // per tick than it has bolt objects.
    EXPECT_EQ(light->Find("Light")->childCount(), content.kind(6).bolts);
}

}  // namespace
