#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>

#include "bots/match_session.h"
#include "scenes/content_dir.h"

namespace {

// The heap in use after each frame; the most it held is the match's peak.
class HeapWatch : public MatchObserver {
public:
    std::optional<std::string> AfterFrame() override {
        peak_ = std::max(peak_, mallinfo2().uordblks);
        return std::nullopt;
    }
    std::size_t peak() const { return peak_; }

private:
    std::size_t peak_ = 0;
};

// What a whole match of map 37 (the fullest field) holds at its fullest, played headless by the
// reference bot: the heap in use, and the process's resident peak. Under AddressSanitizer the heap
// is the sanitizer's, which malloc's figures do not see (they read 0).
void BM_Map37MemoryPeak(benchmark::State& state) {
    const auto dataDir = std::filesystem::temp_directory_path() / "roadguard-bench-memory";
    std::size_t heapPeak = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(dataDir);
        MatchOptions options;
        options.map = 37;
        options.dataDir = dataDir;
        options.contentDir = FindContentDir();
        const auto bot = MakeBot("reference");
        HeapWatch watch;
        MatchObserver* const observers[] = {&watch};
        PlayMatch(options, *bot, observers);
        heapPeak = std::max(heapPeak, watch.peak());
    }
    std::filesystem::remove_all(dataDir);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["heapPeakMB"] = static_cast<double>(heapPeak) / 1e6;
    state.counters["maxRssMB"] = static_cast<double>(usage.ru_maxrss) / 1e3;
}
BENCHMARK(BM_Map37MemoryPeak)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
