#include <benchmark/benchmark.h>

#include "bots/menu_run.h"
#include "platform/memory_settings_store.h"
#include "scenes/content_dir.h"

namespace {

// One frame of the menu with the map-select panel open on a fresh save, headless (no drawing).
// Goal: 0.5 ms.
void BM_MenuFrameHeadless(benchmark::State& state) {
    MenuRun menu(std::make_shared<engine::MemorySettingsStore>(), FindContentDir());
    if (!menu.OpenMapSelect()) {
        state.SkipWithError("the map selection did not open");
        return;
    }
    for (auto _ : state) menu.run().RunFrame();
}
BENCHMARK(BM_MenuFrameHeadless)->Unit(benchmark::kMicrosecond);

}  // namespace
