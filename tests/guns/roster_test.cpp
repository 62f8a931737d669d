#include <gtest/gtest.h>

#include <memory>

#include "gameplay_ui/board_information.h"
#include "guns/set_information.h"
#include "platform/memory_settings_store.h"
#include "platform/player_prefs.h"
#include "progress/game_data.h"

namespace {

class Roster : public ::testing::Test {
protected:
    void SetUp() override { engine::PlayerPrefs::Use(std::make_shared<engine::MemorySettingsStore>()); }
};

TEST_F(Roster, RowsByKindWithRowOneForAnyOtherIndex) {
    EXPECT_EQ(SetInformation::getInforFC(4).name, "ROCKET");
    EXPECT_EQ(SetInformation::getInforFC(4).lis_Damage[4], 140800);
    EXPECT_EQ(SetInformation::getInforFC(6).lis_Ranger[4], 286);
    for (int outside : {0, 7, -3}) {
        EXPECT_EQ(SetInformation::getInforFC(outside).name, "MINIGUN") << outside;
        EXPECT_EQ(SetInformation::getInforFC(outside).lis_Ranger[0], 186) << outside;
    }
    EXPECT_EQ(SetInformation::SetUpFC().name, "PRICE_UPLEVELFC");
}

TEST_F(Roster, ThePermanentUpgradePriceFollowsTheKindsLevel) {
    struct Case {
        int kind, upgrades, price;
    };
    const Case cases[] = {{1, 0, 1000}, {1, 1, 2000}, {6, 3, 60000}, {2, 4, 8000}, {4, 6, 50000}, {0, 0, 8888},
                          {7, 2, 8888}};
    for (const Case& c : cases) {
        engine::PlayerPrefs::DeleteAll();
        for (int i = 0; i < c.upgrades; ++i) GameData::AddLevelFC(c.kind);
        EXPECT_EQ(BoardInformation::GetPriceFC(c.kind), c.price) << "kind " << c.kind << " after " << c.upgrades;
    }
}

}  // namespace
