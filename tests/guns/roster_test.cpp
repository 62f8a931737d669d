/*
 * Checks the gun stat rows and the price of a permanent upgrade. Each test starts on an empty
 * in-memory settings store, because the gun levels that decide the price are kept there. Stat rows
 * are looked up by kind number, with kinds 1 to 6 in use and a fallback row for other numbers.
 */
#include <gtest/gtest.h>

#include <memory>

#include "gameplay_ui/info_board.h"
#include "guns/gun_roster.h"
#include "platform/memory_settings_store.h"
#include "platform/player_prefs.h"
#include "progress/game_data.h"

namespace {

class Roster : public ::testing::Test {
protected:
    void SetUp() override { engine::PlayerPrefs::Use(std::make_shared<engine::MemorySettingsStore>()); }
};

TEST_F(Roster, RowsByKindWithRowOneForAnyOtherIndex) {
    EXPECT_EQ(GunRoster::getInfoGun(4).name, "ROCKET");
    EXPECT_EQ(GunRoster::getInfoGun(4).damages[4], 140800);
    EXPECT_EQ(GunRoster::getInfoGun(6).ranges[4], 286);
    for (int outside : {0, 7, -3}) {
        EXPECT_EQ(GunRoster::getInfoGun(outside).name, "MINIGUN") << outside;
        EXPECT_EQ(GunRoster::getInfoGun(outside).ranges[0], 186) << outside;
    }
    EXPECT_EQ(GunRoster::MakePermanentUpgradePrices().name, "PRICE_UPLEVELFC");
}

TEST_F(Roster, ThePermanentUpgradePriceFollowsTheKindsLevel) {
    struct Case {
        int kind, upgrades, price;
    };
    // Kinds 0 and 7 lie outside 1 to 6 and cost 8888.
    const Case cases[] = {{1, 0, 1000}, {1, 1, 2000}, {6, 3, 60000}, {2, 4, 8000}, {4, 6, 50000}, {0, 0, 8888},
                          {7, 2, 8888}};
    for (const Case& c : cases) {
        // Clearing the store makes c.upgrades the whole level count, whatever earlier cases added.
        engine::PlayerPrefs::DeleteAll();
        for (int i = 0; i < c.upgrades; ++i) GameData::AddGunLevel(c.kind);
        EXPECT_EQ(InfoBoard::GetGunPrice(c.kind), c.price) << "kind " << c.kind << " after " << c.upgrades;
    }
}

}  // namespace
