/*
 * Checks how enemy records are written to the settings store and read back by kind number. OfKind
 * fills a record from the store, so before WriteRoster has run the numbers are zero while the name
 * is already right. Both tests start on an empty store, so records written by one are not seen by
 * the other.
 */
#include <gtest/gtest.h>

#include "match/enemy_roster.h"
#include "platform/memory_settings_store.h"
#include "platform/player_prefs.h"

namespace {

class EnemyRosterTest : public ::testing::Test {
protected:
    void SetUp() override { engine::PlayerPrefs::Use(std::make_shared<engine::MemorySettingsStore>()); }
};

TEST_F(EnemyRosterTest, ReadsZeroUntilWrittenButKeepsTheName) {
    const EnemyRoster e = EnemyRoster::OfKind(6);
    EXPECT_EQ(e.name, "AIR-MONSTER");
    EXPECT_EQ(e.hitPoints, 0);
    EXPECT_EQ(e.speedMove, 0);
    EXPECT_EQ(e.timeBurn, 0);
    EXPECT_EQ(e.index, 0);
}

TEST_F(EnemyRosterTest, WrittenRecordsUseTheKindNameInTheirKeys) {
    EnemyRoster::WriteRoster();
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("heartAIR-MONSTER"), 888);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("enemyIndexAIR-MONSTER"), 6);
    struct Row {
        int kind;
        const char* name;
        float hitPoints, speed, burn;
    };
    // Kinds 0 and 19 share the B-MEGADESTROY row of kind 16, which serves as the fallback.
    const Row rows[] = {{1, "ROBOT SOLDIER", 60, 6, 15},  {6, "AIR-MONSTER", 888, 8, 48},
                        {16, "B-MEGADESTROY", 300000, 6, 30}, {17, "SHIP GUARD", 4000, 6, 0},
                        {18, "ULTRA CARRIER", 68000, 6, 0},   {0, "B-MEGADESTROY", 300000, 6, 30},
                        {19, "B-MEGADESTROY", 300000, 6, 30}};
    for (const auto& r : rows) {
        const EnemyRoster e = EnemyRoster::OfKind(r.kind);
        EXPECT_EQ(e.name, r.name) << r.kind;
        EXPECT_EQ(e.hitPoints, r.hitPoints) << r.kind;
        EXPECT_EQ(e.speedMove, r.speed) << r.kind;
        EXPECT_EQ(e.timeBurn, r.burn) << r.kind;
    }
}

}  // namespace
