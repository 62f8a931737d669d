/*
 * Times how long EnemyRoads takes to turn authored roads into the paths enemies follow. Each
 * iteration builds a new network with the clock stopped, times the Start call alone, then counts
 * the points and destroys the network, again off the clock.
 */
#include <benchmark/benchmark.h>

#include <cmath>

#include "match/enemy_roads.h"
#include "match/road_path.h"
#include "platform/headless/headless_runner.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// A road winding across the map: 13 control points, about 30 world units of curve.
GameObject* AddWindingRoad(GameObject* network, float y) {
    engine::Engine& e = engine::Engine::Get();
    GameObject* road = e.CreateObject("road", network);
    road->AddComponent<RoadPath>();
    for (int i = 0; i < 13; ++i) {
        // x runs from -9 to 9 in steps of 1.5, and the sine keeps each point within 1.6 of the
        // road's own y.
        const float x = -9 + 1.5f * static_cast<float>(i);
        e.CreateObject("point", road)->SetPosition(Vector3{x, y + 1.6f * std::sin(static_cast<float>(i) * 1.7f)});
    }
    return road;
}

// The work of a map's first frame: 3 authored roads become 63 resampled paths.
void BM_BuildPathsOfThreeRoads(benchmark::State& state) {
    engine::HeadlessRunner run;
    std::size_t points = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GameObject* object = run.engine().CreateObject("network");
        auto* network = object->AddComponent<EnemyRoads>();
        for (float y : {-3.0f, 0.0f, 3.0f}) AddWindingRoad(object, y);
        state.ResumeTiming();

        network->Start();

        state.PauseTiming();
        // Reset on each pass, so the counter shows the points of one network and not a sum over
        // iterations.
        points = 0;
        for (int i = 0; i < 63; ++i) points += EnemyRoads::GetPointOnRoad(i).size();
        run.engine().Destroy(object);
        run.RunFrame();
        state.ResumeTiming();
    }
    state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(BM_BuildPathsOfThreeRoads)->Unit(benchmark::kMillisecond);

}  // namespace
