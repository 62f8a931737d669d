/*
 * Measures one ray cast from a screen pixel into a world of 500 ray colliders. A Scene places the
 * camera and scatters the targets from a fixed seed, so each run meets the same layout. The
 * benchmark draws its pixels beforehand and cycles through them, leaving the cast and a little
 * counting in the timed loop.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/ray_collider.h"
#include "platform/ray_world.h"
#include "platform/screen.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr int kColliders = 500;

// 500 tap targets (buttons, guns, placed items) across a zoomed-out map view, a third of them
// spheres, some turned, at several depths.
class Scene {
public:
    Scene() {
        GameObject* eye = world.CreateObject("camera");
        eye->SetPosition({0, 0, -10});
        camera = eye->AddComponent<engine::Camera>();
        camera->orthographicSize = 10;
        for (int i = 0; i < kColliders; ++i) {
            GameObject* o = world.CreateObject("target");
            o->SetPosition({random_.Range(-17.0f, 17.0f), random_.Range(-9.5f, 9.5f), random_.Range(-2.0f, 2.0f)});
            o->SetRotation(random_.Range(0.0f, 90.0f));
            auto* c = o->AddComponent<engine::RayCollider>();
            // Indices 0, 3, 6 and so on become spheres, 167 of the 500. Radius and size are both
            // set on each target, whatever its shape.
            c->isSphere = i % 3 == 0;
            c->radius = 0.4f;
            c->size = {0.8f, 0.8f, 0};
        }
    }

    Vector3 RandomPixel() {
        return {random_.Range(0.0f, static_cast<float>(engine::Screen::width)),
                random_.Range(0.0f, static_cast<float>(engine::Screen::height))};
    }

    engine::Engine world;
    engine::Camera* camera = nullptr;

private:
    engine::RandomSource random_{11};
};

void BM_RaycastAmong500(benchmark::State& state) {
    Scene scene;
    std::vector<Vector3> pixels;
    for (int i = 0; i < 1024; ++i) pixels.push_back(scene.RandomPixel());
    const engine::RayWorld& rays = scene.world.rays();
    std::size_t next = 0;
    std::size_t hits = 0;
    for (auto _ : state) {
        const auto hit = rays.Raycast(*scene.camera, pixels[next]);
        // Adds 1 for a hit and 0 for a miss, so the final rate lies between 0 and 1: 250 hits in
        // 1,000 casts give 0.25.
        hits += hit.has_value();
        benchmark::DoNotOptimize(hit);
        next = (next + 1) % pixels.size();
    }
    state.counters["hit_rate"] =
        benchmark::Counter(static_cast<double>(hits) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_RaycastAmong500)->Unit(benchmark::kNanosecond);

}  // namespace
