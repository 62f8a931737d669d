#include <benchmark/benchmark.h>

#include "guns/shell.h"
#include "items/helicopter.h"
#include "match/enemy.h"
#include "platform/headless/headless_runner.h"
#include "scenes/content_dir.h"
#include "scenes/item_content.h"
#include "scenes/item_templates.h"
#include "still_enemies.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The worst frame of the heavy air strike over 2,000 enemies: the helicopter flying and all its
// shells bursting in the same frame, each hurting every enemy in its blast.
void BM_FrameAirStrikeShellsTwoThousandEnemies(benchmark::State& state) {
    engine::HeadlessRunner run;
    engine::Engine& e = run.engine();
    const ItemContent items = LoadItems(FindContentDir() / "items.json");
    AddStillEnemies(e, 2000);
    GameObject* fly = BuildAirStrikeTemplate(items.heavyAirStrike, "Item4Fly")->Find("Item4Fly");
    fly->SetParent(nullptr);
    fly->SetPosition({-5, 0});
    fly->SetRotation(-90);
    auto* helicopter = fly->GetComponent<Helicopter>();
    helicopter->posWhenClickUp = {0, 0};
    helicopter->isUpdate = true;  // the shells are set off by hand below
    fly->SetActive(true);
    std::vector<GameObject*> shells;
    for (auto& s : helicopter->shellObjects) {
        s->SetParent(nullptr);
        shells.push_back(s.get());
    }
    run.RunFrame();
    for (auto _ : state) {
        state.PauseTiming();
        fly->SetPosition({-5, 0});
        for (std::size_t i = 0; i < shells.size(); ++i) {
            const Vector3 at{-3.0f + 0.5f * static_cast<float>(i), static_cast<float>(i % 3) - 1, 0};
            shells[i]->SetPosition(at);
            shells[i]->GetComponent<Shell>()->posTarget = at;
            shells[i]->SetActive(true);
        }
        state.ResumeTiming();
        run.RunFrame();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameAirStrikeShellsTwoThousandEnemies)->Unit(benchmark::kMillisecond);

// A frame of a sweep crossing 2,000 enemies: a bar the height of the map, each enemy it reaches
// told on contact.
void BM_SweepAcrossTwoThousandEnemies(benchmark::State& state) {
    engine::HeadlessRunner run;
    engine::Engine& e = run.engine();
    AddStillEnemies(e, 2000);
    SweepData sweep;
    sweep.from = {-10, 0, 0};
    sweep.to = {10, 0, 0};
    sweep.width = 0.6f;
    sweep.height = 10.6f;
    sweep.speedMove = 12;
    GameObject* templ = BuildSweepTemplate(sweep, "DesAllEnemy");
    GameObject* bar = nullptr;
    run.RunFrame();
    for (auto _ : state) {
        if (!bar || !bar->activeSelf()) {
            state.PauseTiming();
            if (bar) engine::Object::Destroy(bar);
            bar = e.Instantiate(*templ);
            bar->SetActive(true);
            state.ResumeTiming();
        }
        run.RunFrame();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SweepAcrossTwoThousandEnemies)->Unit(benchmark::kMillisecond);

}  // namespace
