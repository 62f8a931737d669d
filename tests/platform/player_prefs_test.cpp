/*
 * Checks that the static PlayerPrefs calls reach whichever settings store was last given to Use.
 * The fixture installs an in-memory store before a test and takes it out afterwards, so a test can
 * compare what PlayerPrefs returns with what the store itself holds.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/memory_settings_store.h"
#include "platform/player_prefs.h"

namespace {

using engine::PlayerPrefs;

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::Use(store); }
    // PlayerPrefs is static, so without this the store would stay in use after the test ends.
    void TearDown() override { PlayerPrefs::Use(nullptr); }

    std::shared_ptr<engine::MemorySettingsStore> store = std::make_shared<engine::MemorySettingsStore>();
};

TEST_F(PlayerPrefsTest, MissingKeysReadAsTheDefault) {
    EXPECT_EQ(PlayerPrefs::GetInt("Map", 1), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("DentaTimeStable", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("LevelMap"), "");
    // The earlier read of "Map" with default 1 must not have created the key.
    EXPECT_FALSE(PlayerPrefs::HasKey("Map"));
}

TEST_F(PlayerPrefsTest, AValueOfAnotherKindReadsAsTheDefault) {
    PlayerPrefs::SetInt("n", 5);
    PlayerPrefs::SetFloat("f", 2.5f);
    PlayerPrefs::SetString("s", "7");
    // No conversion takes place: the int 5 is not widened to a float, and "7" below is not parsed
    // as a number.
    EXPECT_EQ(PlayerPrefs::GetFloat("n", 9.0f), 9.0f);
    EXPECT_EQ(PlayerPrefs::GetString("n", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("f", 3), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("s", 4), 4);
    EXPECT_TRUE(PlayerPrefs::HasKey("s"));
    EXPECT_EQ(PlayerPrefs::GetInt("n"), 5);
    EXPECT_EQ(PlayerPrefs::GetFloat("f"), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetString("s"), "7");
}

TEST_F(PlayerPrefsTest, WritesGoToTheStoreInUse) {
    PlayerPrefs::SetInt("Coin", 40);
    PlayerPrefs::DeleteKey("Coin");
    PlayerPrefs::SetInt("Map", 2);
    EXPECT_EQ(store->Get("Coin"), std::nullopt);
    EXPECT_EQ(store->Get("Map"), engine::PrefValue(2));
    EXPECT_EQ(&PlayerPrefs::Store(), store.get());

    // From here writes go elsewhere, so the fixture's store must keep 2 when "Map" is set to 3.
    PlayerPrefs::Use(nullptr);
    EXPECT_FALSE(PlayerPrefs::HasKey("Map"));
    PlayerPrefs::SetInt("Map", 3);
    EXPECT_EQ(store->Get("Map"), engine::PrefValue(2));
}

TEST_F(PlayerPrefsTest, DeleteAllClearsTheStore) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetString("b", "x");
    PlayerPrefs::DeleteAll();
    EXPECT_TRUE(store->All().empty());
}

}  // namespace
