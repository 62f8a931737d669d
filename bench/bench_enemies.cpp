/*
 * Measures the time and the heap allocations of one engine frame while a full field of enemies
 * walks three roads. The map is built and run for a frame first, then each enemy is cloned from
 * one template and sent along a path read from EnemyRoads. The allocation count is a program-wide
 * running total, so the result is a difference taken around the timed loop.
 */
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "match/enemy.h"
#include "match/enemy_roads.h"
#include "platform/headless/headless_runner.h"
#include "platform/memory_settings_store.h"
#include "platform/player_prefs.h"
#include "scenes/enemy_templates.h"
#include "scenes/gameplay_scene.h"
#include "scenes/map_template.h"

namespace {

// One frame with 2,000 enemies walking their paths (trigger colliders included): the steady path,
// which allocates nothing.
void BM_FrameTwoThousandWalkingEnemies(benchmark::State& state) {
    engine::PlayerPrefs::Use(std::make_shared<engine::MemorySettingsStore>());
    engine::HeadlessRunner run;
    IgnoreEnemyCrowding(run.engine().physics());
    MapData map;
    map.name = "Bench";
    for (int r = 0; r < 3; ++r)
        map.roads.push_back({"Road" + std::to_string(r), false, {0, r * 2.0f - 2, 0},
                             {{-15, 0, 0}, {-5, 1, 0}, {5, -1, 0}, {15, 0, 0}}});
    BuildMapTemplate(map)->SetActive(true);
    run.RunFrame();
    EnemyKindData kind;
    kind.kind = 1;
    kind.hitPoints = 100;
    kind.speedMove = 6;
    engine::GameObject* tmpl = BuildEnemyTemplate(kind);
    engine::GameObject* field = run.engine().CreateObject("EnemyObjects");
    for (int i = 0; i < 2000; ++i) {
        engine::GameObject* enemy = run.engine().Instantiate(*tmpl, {100, 100, 0}, 0, field);
        enemy->SetActive(true);
        // Deals the enemies round the 63 paths in turn: 2,000 is 31 full rounds and 47 over, so
        // paths 0 to 46 get 32 enemies and the others 31.
        const int path = i % 63;
        enemy->GetComponent<Enemy>()->MoveByList(EnemyRoads::GetPointOnRoad(path), EnemyRoads::GetRotateZ(path),
                                                 0, EnemyRoads::GetAlarmIndex(path), 1.268f);
    }
    run.RunFrames(5);
    // Read after the warm-up frames, so that building the map and the enemies does not count
    // towards the frames.
    const std::size_t before = bench::AllocationsSoFar();
    for (auto _ : state) run.RunFrame();
    state.counters["enemies"] = static_cast<double>(field->childCount());
    state.counters["allocsPerFrame"] =
        static_cast<double>(bench::AllocationsSoFar() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameTwoThousandWalkingEnemies)->Unit(benchmark::kMicrosecond);

}  // namespace
