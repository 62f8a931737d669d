#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "platform/player_prefs.h"
#include "platform/sqlite_settings_store.h"

namespace {

namespace fs = std::filesystem;

// A store in its own temp folder, removed afterwards.
class TempStore {
public:
    TempStore() : folder_(fs::temp_directory_path() / ("roadguard-bench-" + std::to_string(::getpid()))) {
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        store_ = engine::SqliteSettingsStore::Open(folder_ / engine::SqliteSettingsStore::kFileName);
    }
    ~TempStore() {
        store_.reset();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    TempStore(const TempStore&) = delete;
    TempStore& operator=(const TempStore&) = delete;

    engine::SqliteSettingsStore& store() { return *store_; }
    std::shared_ptr<engine::SettingsStore> shared() { return store_; }

private:
    fs::path folder_;
    std::shared_ptr<engine::SqliteSettingsStore> store_;
};

// Each write is its own committed transaction, as in play. Goal: at least 20,000 per second.
void BM_SqliteCommittedWrite(benchmark::State& state) {
    TempStore temp;
    int coins = 0;
    for (auto _ : state) temp.store().Set("Coin", ++coins);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SqliteCommittedWrite)->UseRealTime();

// Reads come from memory. Goal: at least 10 million per second.
void BM_SqliteCachedRead(benchmark::State& state) {
    TempStore temp;
    for (int map = 1; map <= 38; ++map) temp.store().Set("NumberStar" + std::to_string(map), 3);
    const std::string key = "NumberStar17";
    for (auto _ : state) benchmark::DoNotOptimize(temp.store().Get(key));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SqliteCachedRead);

// The same read as the game makes it, through the facade.
void BM_PlayerPrefsGetInt(benchmark::State& state) {
    TempStore temp;
    engine::PlayerPrefs::Use(temp.shared());
    for (int map = 1; map <= 38; ++map) engine::PlayerPrefs::SetInt("NumberStar" + std::to_string(map), 3);
    const std::string key = "NumberStar17";
    for (auto _ : state) benchmark::DoNotOptimize(engine::PlayerPrefs::GetInt(key, 0));
    state.SetItemsProcessed(state.iterations());
    engine::PlayerPrefs::Use(nullptr);
}
BENCHMARK(BM_PlayerPrefsGetInt);

}  // namespace
