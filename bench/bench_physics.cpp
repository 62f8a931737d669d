/*
 * Measures the physics world with 2,000 enemy triggers: a step alone, an overlap query alone, and
 * a query right after a step. Each benchmark fills its own Field and takes one untimed step first,
 * so the cost of newly created colliders stays out of the result. Where enemies move, Walk runs
 * with the clock stopped.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/circle_collider2d.h"
#include "platform/engine.h"
#include "platform/layer_mask.h"
#include "platform/physics2d.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr int kRoads = 40;
constexpr int kEnemiesPerRoad = 50;
constexpr float kRoadLength = 60;
constexpr int kTriggers = 50;

// Counts the contacts an enemy hears, as a stand-in for the game's reactions.
class Hearing : public engine::Behaviour<Hearing> {
public:
    void OnTriggerEnter2D(engine::Collider2D&) override { ++heard; }
    void OnTriggerStay2D(engine::Collider2D&) override { ++heard; }
    int heard = 0;
};

// 2,000 enemies in lanes across a 60 x 60 map, and 50 trigger areas (beams, mines, tunnels).
class Field {
public:
    Field() {
        const int enemyLayer = engine::LayerMask::NameToLayer("Enemy");
        for (int road = 0; road < kRoads; ++road) {
            for (int i = 0; i < kEnemiesPerRoad; ++i) {
                // Neighbours stand 60 / 50 = 1.2 apart, plus up to 0.3 each, so enemy 10 starts
                // between x = 12 and 12.3. The gap is at least 0.9 and lanes are 1.5 apart, so
                // circles of radius 0.35 do not overlap at the start.
                const Vector3 at{static_cast<float>(i) * kRoadLength / kEnemiesPerRoad + random_.Range(0.0f, 0.3f),
                                 static_cast<float>(road) * 1.5f};
                GameObject* o = Add("enemy", at, 0.35f, enemyLayer);
                o->AddComponent<Hearing>();
                enemies.push_back(o);
            }
        }
        for (int i = 0; i < kTriggers; ++i)
            Add("zone", {random_.Range(0.0f, kRoadLength), random_.Range(0.0f, kRoads * 1.5f)}, 1.2f, 0);
    }

    // Every enemy a little further along its lane, as a walk step does.
    void Walk() {
        for (GameObject* o : enemies) {
            Vector3 p = o->position();
            // An enemy that would pass the end goes back to 0, which keeps the lanes filled
            // however many iterations run: from 59.98 the next step would reach 60.01, so it
            // wraps.
            p.x = p.x + 0.03f > kRoadLength ? 0 : p.x + 0.03f;
            o->SetPosition(p);
        }
    }

    Vector3 RandomPoint() { return {random_.Range(0.0f, kRoadLength), random_.Range(0.0f, kRoads * 1.5f)}; }

    engine::Engine world;
    // Holds the enemies but not the zones, so Walk leaves the zones where they were placed.
    std::vector<GameObject*> enemies;

private:
    GameObject* Add(const char* name, Vector3 at, float radius, int layer) {
        GameObject* o = world.CreateObject(name);
        o->SetPosition(at);
        o->layer = layer;
        auto* c = o->AddComponent<engine::CircleCollider2D>();
        c->radius = radius;
        c->isTrigger = true;
        return o;
    }

    // The fixed seed gives each Field the same layout, so runs can be compared.
    engine::RandomSource random_{7};
};

void BM_PhysicsStep(benchmark::State& state) {
    Field field;
    field.world.physics().Step();
    for (auto _ : state) {
        state.PauseTiming();
        field.Walk();
        state.ResumeTiming();
        field.world.physics().Step();
    }
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

void BM_OverlapCircleAll(benchmark::State& state) {
    Field field;
    field.world.physics().Step();
    std::vector<Vector3> centres;
    // Drawn ahead so that the timed loop does not pay for random numbers. The loop uses them as a
    // ring: after index 1023 it starts again at 0.
    for (int i = 0; i < 1024; ++i) centres.push_back(field.RandomPoint());
    const auto enemies = engine::LayerMask::GetMask("Enemy");
    std::size_t next = 0;
    std::size_t found = 0;
    for (auto _ : state) {
        auto hits = field.world.physics().OverlapCircleAll(centres[next], 2.5f, enemies);
        found += hits.size();
        benchmark::DoNotOptimize(hits.data());
        next = (next + 1) % centres.size();
    }
    state.counters["hits_per_query"] = benchmark::Counter(static_cast<double>(found) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_OverlapCircleAll)->Unit(benchmark::kMicrosecond);

// A step after every enemy walked, then one query: the first query after moves meets the poses of
// 2,000 colliders that all changed.
void BM_PhysicsStepThenOverlapCircleAll(benchmark::State& state) {
    Field field;
    field.world.physics().Step();
    const auto enemies = engine::LayerMask::GetMask("Enemy");
    const Vector3 centre = field.RandomPoint();
    for (auto _ : state) {
        state.PauseTiming();
        field.Walk();
        state.ResumeTiming();
        field.world.physics().Step();
        // The result is a temporary that lives to the end of this statement, so the pointer is
        // still valid inside DoNotOptimize.
        benchmark::DoNotOptimize(field.world.physics().OverlapCircleAll(centre, 2.5f, enemies).data());
    }
}
BENCHMARK(BM_PhysicsStepThenOverlapCircleAll)->Unit(benchmark::kMicrosecond);

}  // namespace
