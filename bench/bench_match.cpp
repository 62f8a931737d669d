/*
 * Times whole headless matches and reports how much game time passes per second of wall time.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bots/match_session.h"
#include "scenes/content_dir.h"

namespace {

// A whole match of map 1 played by the reference bot, headless.
void BM_Map1ReferenceBot(benchmark::State& state) {
    const auto dataDir = std::filesystem::temp_directory_path() / "roadguard-bench-match";
    double gameSeconds = 0, wallMs = 0;
    for (auto _ : state) {
        // Each match starts without a data folder, so nothing saved by the previous iteration can
        // change it.
        std::filesystem::remove_all(dataDir);
        MatchOptions options;
        options.dataDir = dataDir;
        options.contentDir = FindContentDir();
        const auto bot = MakeBot("reference");
        const MatchResult result = PlayMatch(options, *bot);
        gameSeconds += result.gameSeconds;
        wallMs += result.wallMs;
    }
    std::filesystem::remove_all(dataDir);
    // Both sums cover all iterations. With 600 game seconds played in 2,000 ms, this gives 300.
    state.counters["gameSecondsPerWallSecond"] = gameSeconds / (wallMs / 1000);
}
BENCHMARK(BM_Map1ReferenceBot)->Unit(benchmark::kMillisecond);

}  // namespace
