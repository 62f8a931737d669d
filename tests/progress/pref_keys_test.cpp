/*
 * Checks the lookup of preference keys: a known key gives an entry with its pattern and default
 * value, an unknown one gives null. The two key lists meet at the edges of the numbered families,
 * such as item8, which is known, and item9, which is not.
 */
#include <gtest/gtest.h>

#include <string>

#include "progress/pref_keys.h"

namespace {

using engine::PrefValue;

TEST(PrefKeysTest, KnownKeysGiveTheirKindAndDefault) {
    // The literals differ in type as well as value: FireCrackerrrr6 starts at 1.0f, Map at 1.
    const std::pair<std::string, PrefValue> cases[] = {
        {"Map", 1},
        {"MapMax", 1},
        {"MapMax_2", 2},
        {"NumberStar12", 0},
        {"NumberStar38_3", 0},
        {"SetMapTargetttt", -1},
        {"SetMapTargetttt3", -1},
        {"starMission_2", -10},
        {"LevelMap", std::string()},
        {"item8", 0},
        {"GiftItem1", 0},
        {"FireCrackerrrr6", 1.0f},
        {"heartTank1", 0.0f},
        {"enemyIndexTank1", 0},
        {"DentaTimeStable", -1.0f},
        {"Item7First", 1},
        {"DRCurDay", std::string()},
        {"KillEnemyDailuQuestcurrent", 0},
        {"yearGiftTime", 0},
        {"GetGiftCodeSUMMER-24", 0},
        {"SoundTrack", 1},
        {"userName", std::string()},
        {"NotificationSetting", 1},
        {"LocalPlayerName", std::string()},
        {"LeaderboardBestleaderboard_high_score.hard", 0},
    };
    for (const auto& [key, expected] : cases) {
        const PrefKey* found = PrefKeys::Find(key);
        // Ends the test on null, since the next line reads through the pointer.
        ASSERT_NE(found, nullptr) << key;
        EXPECT_EQ(found->defaultValue, expected) << key << " matched " << found->pattern;
    }
}

TEST(PrefKeysTest, KeysOutsideTheFamiliesAreUnknown) {
    // Near misses: wrong case, numbers just outside a range, a leading zero, a suffix cut short.
    for (const char* key : {"", "map", "MapMax_1", "MapMax_4", "NumberStar0", "NumberStar39", "NumberStar05",
                            "NumberStar4_", "item9", "item", "FireCrackerrrr7", "heart", "KillEnemyDailuQuestx",
                            "TankDailuQuest", "Coins", "Nothing"}) {
        // The message is built only on failure, when Find has returned an entry, so its pattern
        // can be read.
        EXPECT_EQ(PrefKeys::Find(key), nullptr) << key << " matched " << PrefKeys::Find(key)->pattern;
    }
}

}  // namespace
