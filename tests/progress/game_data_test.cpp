/*
 * Drives the static GameData calls and compares what they return with what lands in the fixture's
 * preference store. A gun's level is worked out from the multiplier stored under its key, as
 * (multiplier - 1) / step + 0.1, rounded and held to 0..4. The difficulty is stored by name, and
 * reading or setting it can also change the static levelGcoin, which outlives a single call.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "progress/game_data.h"
#include "progress/progress_test.h"

namespace {

using engine::PrefValue;

class GameDataTest : public ProgressTest {};

// Kind 4 steps by 0.08, so three purchases give 1.24 and (1.24 - 1) / 0.08 + 0.1 = 3.1, level 3.
// The fifth purchase works out at 5.1, but the level stays at 4.
TEST_F(GameDataTest, RocketLevelsStopAtFour) {
    EXPECT_EQ(GameData::GetDamageMultiplier(4), 1.0f);
    for (int i = 0; i < 3; ++i) GameData::AddGunLevel(4);
    EXPECT_NEAR(GameData::GetGunLevelMultiplier(4), 1.24f, 1e-6f);
    EXPECT_EQ(GameData::GetLevelIndex(4), 3);
    EXPECT_EQ(GameData::GetDamageMultiplier(4), 1.4f);
    GameData::AddGunLevel(4);
    EXPECT_EQ(GameData::GetLevelIndex(4), 4);
    GameData::AddGunLevel(4);
    EXPECT_EQ(GameData::GetLevelIndex(4), 4);
}

TEST_F(GameDataTest, EachKindStepsByItsOwnAmount) {
    struct Case {
        int kind;
        float step;
    };
    // Kinds 0 and 9 lie outside 1..6 and step by 0.10.
    const Case cases[] = {{1, 0.15f}, {2, 0.10f}, {3, 0.15f}, {4, 0.08f}, {5, 0.15f}, {6, 0.15f}, {0, 0.10f}, {9, 0.10f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::string key = "FireCrackerrrr" + std::to_string(c.kind);
        float expected = 1.0f;
        for (int bought = 0; bought <= 5; ++bought) {
            // Read before the purchase, so the last pass sees five purchases and a level held at
            // 4, while the stored multiplier goes on growing.
            EXPECT_EQ(GameData::GetLevelIndex(c.kind), std::min(bought, 4)) << bought << " bought";
            GameData::AddGunLevel(c.kind);
            // Summed one step at a time because the comparison is exact, and 1 + n * step can
            // round differently in float.
            expected += c.step;
            EXPECT_EQ(Stored(key), PrefValue(expected));
        }
    }
}

TEST_F(GameDataTest, StoredMultipliersRoundToTheNearestLevelHalvesToEven) {
    struct Case {
        int kind;
        float stored;
        int level;
    };
    // The largest finite float is held to level 4, while infinity falls to 0 just as NaN does.
    const Case cases[] = {
        {1, 1.36f, 2},   // (1.36 - 1) / 0.15 + 0.1 is exactly 2.5 in float arithmetic
        {2, 1.24f, 2},   // likewise 2.5
        {1, 1.2f, 1},    // 1.433...
        {4, 1.04f, 1},   // 0.6
        {4, 1.0f, 0},
        {4, 9.0f, 4},
        // Below the start or not a number at all: the upgrade panel indexes by the level.
        {1, 0.9f, 0},
        {1, 0.5f, 0},
        {1, 0.0f, 0},
        {1, -3.0f, 0},
        {4, std::numeric_limits<float>::max(), 4},
        {1, std::numeric_limits<float>::quiet_NaN(), 0},
        {1, std::numeric_limits<float>::infinity(), 0},
        {1, -std::numeric_limits<float>::infinity(), 0},
    };
    for (const Case& c : cases) {
        store->Set("FireCrackerrrr" + std::to_string(c.kind), c.stored);
        EXPECT_EQ(GameData::GetLevelIndex(c.kind), c.level) << c.kind << " at " << c.stored;
        // Damage follows the level and not the size of the stored number: for kind 4, 1.04 and 9.0
        // both give 1.4.
        EXPECT_EQ(GameData::GetDamageMultiplier(c.kind), c.level > 0 ? 1.4f : 1.0f) << c.kind << " at " << c.stored;
    }
}

TEST_F(GameDataTest, SetLevelMapStoresTheNameAndSetsTheMultiplier) {
    struct Case {
        Difficulty level;
        const char* name;
        int levelGcoin;
    };
    // A value without a name is stored as its number, and levelGcoin is then 1, as for normal.
    const Case cases[] = {{Difficulty::veryHard, "veryHard", 3},
                          {Difficulty::hard, "hard", 2},
                          {Difficulty::normal, "normal", 1},
                          {static_cast<Difficulty>(7), "7", 1}};
    for (const Case& c : cases) {
        GameData::SetLevelMap(c.level);
        EXPECT_EQ(Stored("LevelMap"), PrefValue(std::string(c.name)));
        EXPECT_EQ(GameData::levelGcoin, c.levelGcoin) << c.name;
    }
}

TEST_F(GameDataTest, GetLevelMapReadsOnlyTheExactNames) {
    struct Case {
        std::optional<std::string> stored;
        Difficulty level;
        int levelGcoin;
    };
    const Case cases[] = {
        {"normal", Difficulty::normal, 1}, {"hard", Difficulty::hard, 2},
        {"veryHard", Difficulty::veryHard, 3}, {"Hard", Difficulty::normal, 5},
        {"veryhard", Difficulty::normal, 5}, {"", Difficulty::normal, 5},
        {std::nullopt, Difficulty::normal, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.value_or("(nothing)"));
        // Removes the name left by the case before, which the nullopt case would otherwise read.
        store->DeleteAll();
        if (c.stored) store->Set("LevelMap", *c.stored);
        // No known name gives 5, so finding 5 afterwards shows that an unknown or absent name left
        // the field alone.
        GameData::levelGcoin = 5;
        EXPECT_EQ(GameData::GetLevelMap(), c.level);
        EXPECT_EQ(GameData::levelGcoin, c.levelGcoin);
    }
}

TEST_F(GameDataTest, GunNamesFallBackToLightning) {
    // Kinds below 1 and above 6 get the same name as kind 6.
    const std::pair<int, const char*> cases[] = {{1, "MINIGUN"}, {2, "SLOW"},      {3, "LASER"},
                                                 {4, "ROCKET"},  {5, "BURN FIRE"}, {6, "LIGHTNING"},
                                                 {0, "LIGHTNING"}, {7, "LIGHTNING"}, {-3, "LIGHTNING"}};
    for (const auto& [kind, name] : cases) EXPECT_EQ(GameData::GetGunName(kind), name) << kind;
}

}  // namespace
