/*
 * Checks that progress written through Inventory, GameState and GameData outlives the store that
 * took it. The fixture puts an SQLite file in a temporary directory behind PlayerPrefs, and
 * closing then opening it stands for a restart. The second test starts from a file of junk bytes
 * and expects a usable fresh store.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/player_prefs.h"
#include "platform/sqlite_settings_store.h"
#include "platform/temp_dir.h"
#include "progress/game_data.h"
#include "progress/game_state.h"
#include "progress/inventory.h"

namespace {

class ProgressOnDisk : public ::testing::Test {
protected:
    void Open() { engine::PlayerPrefs::Use(std::shared_ptr<engine::SettingsStore>(engine::SqliteSettingsStore::Open(file()))); }
    void Close() { engine::PlayerPrefs::Use(nullptr); }
    std::filesystem::path file() const { return dir.path() / engine::SqliteSettingsStore::kFileName; }
    // levelGcoin is static and would leak into the next test. The store is let go here, before the
    // fixture's directory is destroyed.
    void TearDown() override {
        Close();
        GameData::levelGcoin = 1;
    }
    TempDir dir;
};

TEST_F(ProgressOnDisk, SurvivesARestart) {
    Open();
    Inventory::AddCoin(1200);
    Inventory::AddNumberItem(ItemButtons::item3, 4);
    GameState::SetMapMax(5);
    GameState::SetStar(4, 3);
    GameData::SetLevelMap(Difficulty::hard);
    GameState::SetStar(2, 4);
    GameData::AddGunLevel(4);
    Close();

    GameData::levelGcoin = 1;  // a new run starts at normal until the difficulty is read back
    Open();
    EXPECT_EQ(Inventory::GetCoin(), 1200);
    EXPECT_EQ(Inventory::GetNumberItem(ItemButtons::item3), 4);
    EXPECT_EQ(GameState::GetMapMax(), 5);
    EXPECT_EQ(GameState::GetStar(4), 3);
    // This read brings the difficulty back to hard, so its place matters: star 4 was set at normal
    // and is checked before it, star 2 was set at hard and is checked after.
    EXPECT_EQ(GameData::GetLevelMap(), Difficulty::hard);
    EXPECT_EQ(GameState::GetStar(2), 4);
    EXPECT_FLOAT_EQ(GameData::GetGunLevelMultiplier(4), 1.08f);
}

TEST_F(ProgressOnDisk, ADamagedSaveIsSetAsideAndPlayGoesOnWithAFreshOne) {
    { std::ofstream(file(), std::ios::binary) << "this is not a database, just bytes that got here"; }
    auto store = engine::SqliteSettingsStore::Open(file());
    EXPECT_FALSE(store->RecoveryMessage().empty());
    engine::PlayerPrefs::Use(std::shared_ptr<engine::SettingsStore>(std::move(store)));
    EXPECT_EQ(Inventory::GetCoin(), 0);
    Inventory::AddCoin(40);
    Close();
    Open();
    EXPECT_EQ(Inventory::GetCoin(), 40);
    int setAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        setAside += entry.path().filename().string().find(".damaged-") != std::string::npos ? 1 : 0;
    // Exactly one, although the file was opened twice: the second open accepted the fresh store.
    EXPECT_EQ(setAside, 1);
}

}  // namespace
