/*
 * Times guns against a crowd whose huge hit points keep its size constant: first whole frames with
 * many guns firing, then a single gun's target search on its own. Both build guns from the content
 * file and run frames before timing starts.
 */
#include <benchmark/benchmark.h>

#include "guns/gun.h"
#include "match/enemy.h"
#include "platform/headless/headless_runner.h"
#include "platform/layer_mask.h"
#include "scenes/content_dir.h"
#include "scenes/gun_templates.h"
#include "still_enemies.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// One frame with 200 guns of all six kinds locked on and firing into 2,000 enemies.
void BM_FrameTwoHundredGunsTwoThousandEnemies(benchmark::State& state) {
    engine::HeadlessRunner run;
    engine::Engine& e = run.engine();
    const GunContent content = LoadGuns(FindContentDir() / "guns.json");
    std::vector<GameObject*> templates;
    for (const GunKindData& k : content.kinds) templates.push_back(BuildGunTemplate(k, content.gunRadius));
    AddStillEnemies(e, 2000);
    for (int i = 0; i < 200; ++i) {
        // A grid of 20 columns and 10 rows, x from -8.5 to 7.65 and y from -4.5 to 4.5. Gun 47
        // stands in column 7, row 2, at (-2.55, -2.5), and is of the kind at index 5.
        const Vector3 at{-8.5f + 0.85f * static_cast<float>(i % 20), -4.5f + 1.0f * static_cast<float>(i / 20)};
        GameObject* gun = e.Instantiate(*templates[static_cast<std::size_t>(i % 6)], at, 0);
        gun->SetActive(true);
    }
    run.RunFrames(120);  // every gun turns onto its target and starts shooting
    for (auto _ : state) run.RunFrame();
    // One item is one frame, so the items per second are frames per second.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameTwoHundredGunsTwoThousandEnemies)->Unit(benchmark::kMillisecond);

// A gun with no target looks for one among 2,000 enemies.
void BM_TargetSearchAmongTwoThousandEnemies(benchmark::State& state) {
    engine::HeadlessRunner run;
    engine::Engine& e = run.engine();
    const GunContent content = LoadGuns(FindContentDir() / "guns.json");
    AddStillEnemies(e, 2000);
    GameObject* gun = e.Instantiate(*BuildGunTemplate(content.kind(1), content.gunRadius), {0, 0}, 0);
    gun->SetActive(true);
    run.RunFrame();
    auto* searcher = gun->GetComponent<Gun>();
    // The result is handed to DoNotOptimize so the compiler cannot drop the search as unused.
    for (auto _ : state) benchmark::DoNotOptimize(searcher->ChooseTarget("TargetNearest"));
    // The length of the gun's own list, which need not be 2,000.
    state.counters["candidates"] = static_cast<double>(searcher->ListEnemyCollider.size());
}
BENCHMARK(BM_TargetSearchAmongTwoThousandEnemies)->Unit(benchmark::kMicrosecond);

}  // namespace
