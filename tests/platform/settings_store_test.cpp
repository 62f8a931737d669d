/*
 * Runs one set of tests against both the in-memory and the SQLite settings store, so that either
 * can stand in for the other. A StoreKind supplies a name and a factory, the fixture calls the
 * factory with its own temporary directory, and the tests use only the SettingsStore interface. A
 * rule added here therefore binds both stores.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/memory_settings_store.h"
#include "platform/sqlite_settings_store.h"
#include "platform/temp_dir.h"

namespace {

using engine::PrefValue;
using engine::SettingsStore;

struct StoreKind {
    const char* name;
    std::function<std::shared_ptr<SettingsStore>(const TempDir&)> make;
};

// The behaviour both stores share; the SQLite store's own duties are tested beside it.
class SettingsStoreTest : public ::testing::TestWithParam<StoreKind> {
protected:
    // Must be declared before the store: the factory needs it, and members are destroyed in
    // reverse order, so the fixture lets go of the store before the directory.
    TempDir dir;
    std::shared_ptr<SettingsStore> store = GetParam().make(dir);
};

TEST_P(SettingsStoreTest, ReadsBackWhatWasWrittenWithItsKind) {
    const std::pair<std::string, PrefValue> cases[] = {
        {"Coin", 250},
        {"FireCrackerrrr4", 1.24f},
        {"LevelMap", std::string("hard")},
        {"empty", std::string()},
        {"it's \"quoted\"; DROP TABLE prefs; --", std::string("value; with 'quotes'")},
    };
    // Everything is written before anything is read, so entries that overwrote each other would
    // show. The key with quotes and SQL text has to be kept as plain data.
    for (const auto& [key, value] : cases) store->Set(key, value);
    for (const auto& [key, value] : cases) EXPECT_EQ(store->Get(key), value) << key;
    EXPECT_EQ(store->Get("missing"), std::nullopt);
}

TEST_P(SettingsStoreTest, WritingAnotherKindReplacesTheValue) {
    store->Set("Map", 3);
    store->Set("Map", std::string("three"));
    EXPECT_EQ(store->Get("Map"), PrefValue(std::string("three")));
}

TEST_P(SettingsStoreTest, DeletesOneKeyOrAll) {
    store->Set("a", 1);
    store->Set("b", 2);
    store->DeleteKey("a");
    // Deleting a key that was never set is no error and leaves the other entries alone.
    store->DeleteKey("never-set");
    EXPECT_EQ(store->Get("a"), std::nullopt);
    EXPECT_EQ(store->Get("b"), PrefValue(2));
    store->DeleteAll();
    EXPECT_TRUE(store->All().empty());
}

TEST_P(SettingsStoreTest, ListsEveryEntrySortedByKey) {
    store->Set("b", 2);
    store->Set("a", 1.5f);
    store->Set("C", std::string("c"));
    // The order is by character code, so the capital "C" (67) comes before "a" (97), whatever the
    // order of writing.
    const auto all = store->All();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].key, "C");
    EXPECT_EQ(all[1].key, "a");
    EXPECT_EQ(all[1].value, PrefValue(1.5f));
    EXPECT_EQ(all[2].key, "b");
}

// The last argument turns the kind's name into the test name suffix. GoogleTest needs these to be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Stores, SettingsStoreTest,
    ::testing::Values(StoreKind{"Memory", [](const TempDir&) { return std::make_shared<engine::MemorySettingsStore>(); }},
                      StoreKind{"Sqlite",
                                [](const TempDir& dir) {
                                    return std::shared_ptr<SettingsStore>(
                                        engine::SqliteSettingsStore::Open(dir / "roadguard.db"));
                                }}),
    [](const ::testing::TestParamInfo<StoreKind>& info) { return std::string(info.param.name); });

}  // namespace
