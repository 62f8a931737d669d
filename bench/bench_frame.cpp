/*
 * Measures an engine frame that does little beyond moving objects and resuming coroutines. One
 * untimed frame runs first, to keep first-frame work out of the result.
 */
#include <benchmark/benchmark.h>

#include "platform/headless/headless_runner.h"

namespace {

struct Mover : engine::Behaviour<Mover> {
    void Update() override {
        engine::GameObject* o = gameObject();
        o->SetLocalPosition(o->localPosition() + engine::Vector3{0.001f, 0, 0});
    }
};

struct Looper : engine::Behaviour<Looper> {
    int steps = 0;
    engine::Routine Loop() {
        // The loop never ends by itself; it hands control back at each wait, so steps grows by one
        // per resume.
        for (;;) {
            ++steps;
            co_await engine::WaitForFrame{};
        }
    }
};

// One frame of 10,000 active objects, each with an updating component, plus 1,000 routines.
void BM_FrameTenThousandObjects(benchmark::State& state) {
    engine::HeadlessRunner run;
    auto& e = run.engine();
    for (int i = 0; i < 10000; ++i) e.CreateObject("o")->AddComponent<Mover>();
    for (int i = 0; i < 1000; ++i) {
        auto* l = e.CreateObject("r")->AddComponent<Looper>();
        l->StartCoroutine(l->Loop());
    }
    run.RunFrame();
    for (auto _ : state) run.RunFrame();
    // One item is a whole frame, so the reported rate is frames per second, not objects.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameTenThousandObjects)->Unit(benchmark::kMicrosecond);

}  // namespace
