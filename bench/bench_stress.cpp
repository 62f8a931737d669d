#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "allocation_counter.h"
#include "match/enemy.h"
#include "match/enemy_roads.h"
#include "platform/headless/headless_runner.h"
#include "platform/memory_settings_store.h"
#include "platform/object_ref.h"
#include "platform/player_prefs.h"
#include "scenes/content_dir.h"
#include "scenes/enemy_templates.h"
#include "scenes/gameplay_scene.h"
#include "scenes/gun_templates.h"
#include "scenes/map_template.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr int kEnemies = 2000;
constexpr int kGuns = 200;
constexpr int kRoads = 3;
constexpr int kPathsPerRoad = 21;
constexpr float kTestDevice = 1.268f;
// The enemy kinds released in turn: weak ones die often, strong ones keep the guns busy.
constexpr int kEnemyKindMix[] = {1, 2, 3, 1, 4, 6};
// Spare enemies kept ready; the pool is topped up (outside the timing, as a match builds its pools
// before play) whenever it runs low.
constexpr std::size_t kPoolSize = 600;
constexpr std::size_t kPoolLow = 200;
// All 2,000 enemies set off together, bunched at the roads' starts where few guns reach them. The
// field takes about 2,500 frames to spread along the roads; from then on deaths, arrivals and
// replacements keep it as it is, and a frame costs the same however long the bench runs.
constexpr int kWarmUpFrames = 3000;

// Three roads across the map, 2,000 enemies on their 63 paths, 200 guns of the six kinds in a fixed
// mix around them. Enemies that die or reach the end are replaced from the pool, so 2,000 walk.
class StressMatch {
public:
    StressMatch() {
        engine::PlayerPrefs::Use(std::make_shared<engine::MemorySettingsStore>());
        IgnoreEnemyCrowding(run_.engine().physics());
        BuildMap();
        BuildEnemyKinds();
        PlaceGuns();
        field_ = run_.engine().CreateObject("EnemyObjects");
        FillPool();
        TopUpField();
    }

    engine::HeadlessRunner& runner() { return run_; }

    // One frame, then the field is topped up to 2,000 from the pool. Reports whether the pool ran low.
    bool Frame() {
        run_.RunFrame();
        TopUpField();
        return pool_.size() < kPoolLow;
    }

    // Clears away enemies that are done (dead and hidden, or arrived) and refills the pool.
    void Recycle() {
        std::vector<engine::Ref<GameObject>> still;
        for (const auto& ref : released_) {
            GameObject* enemy = ref.get();
            if (!enemy) continue;
            if (enemy->parent() != field_ && !enemy->activeSelf()) {
                engine::Object::Destroy(enemy);
            } else {
                still.push_back(ref);
            }
        }
        released_ = std::move(still);
        FillPool();
    }

    int walking() const { return field_->childCount(); }
    // The share of walking enemies past the middle of the map: near 0 while the field is still
    // bunched at the starts, a tenth to a quarter once it has spread.
    double pastMiddle() const {
        int past = 0;
        for (const GameObject* enemy : field_->children())
            if (enemy->position().x > 0) ++past;
        return static_cast<double>(past) / static_cast<double>(kEnemies);
    }
    std::size_t releasedTotal() const { return releaseCount_; }

private:
    void BuildMap() {
        MapData map;
        map.name = "Stress";
        for (int r = 0; r < kRoads; ++r)
            map.roads.push_back({"Road" + std::to_string(r), false, {0, r * 3.0f - 3, 0},
                                 {{-15, 0, 0}, {-7, 2, 0}, {0, -1.5f, 0}, {7, 1.5f, 0}, {15, 0, 0}}});
        BuildMapTemplate(map)->SetActive(true);
        run_.RunFrame();
    }

    void BuildEnemyKinds() {
        const auto kinds = LoadEnemyKinds(FindContentDir() / "enemies.json");
        for (int k : kEnemyKindMix) templates_.push_back(BuildEnemyTemplate(kinds.at(k)));
    }

    void PlaceGuns() {
        const GunContent content = LoadGuns(FindContentDir() / "guns.json");
        std::vector<GameObject*> kinds;
        for (const GunKindData& k : content.kinds) kinds.push_back(BuildGunTemplate(k, content.gunRadius));
        for (int i = 0; i < kGuns; ++i) {
            const Vector3 at{-14.0f + 1.4f * static_cast<float>(i % 20), -6.3f + 1.4f * static_cast<float>(i / 20)};
            run_.engine().Instantiate(*kinds[static_cast<std::size_t>(i % kGunKinds)], at, 0)->SetActive(true);
        }
    }

    void FillPool() {
        while (pool_.size() < kPoolSize) {
            const GameObject& kind = *templates_[poolCount_ % templates_.size()];
            pool_.push_back(run_.engine().Instantiate(kind, {100, 100, 0}, 0));
            ++poolCount_;
        }
    }

    void TopUpField() {
        while (field_->childCount() < kEnemies && !pool_.empty()) {
            GameObject* enemy = pool_.back();
            pool_.pop_back();
            enemy->SetActive(true);
            enemy->SetParent(field_);
            const int path = static_cast<int>(releaseCount_ % (kRoads * kPathsPerRoad));
            enemy->GetComponent<Enemy>()->MoveByList(EnemyRoads::GetPointOnRoad(path), EnemyRoads::GetRotateZ(path),
                                                     0, EnemyRoads::GetAlarmIndex(path), kTestDevice);
            released_.emplace_back(enemy);
            ++releaseCount_;
        }
    }

    engine::HeadlessRunner run_;
    GameObject* field_ = nullptr;
    std::vector<GameObject*> templates_;
    std::vector<GameObject*> pool_;
    std::vector<engine::Ref<GameObject>> released_;
    std::size_t poolCount_ = 0;
    std::size_t releaseCount_ = 0;
};

// One frame of the whole match at full load: 2,000 enemies walking, 200 guns searching, turning
// and firing, deaths and their replacements, triggers and effects.
void BM_StressFrame(benchmark::State& state) {
    StressMatch match;
    for (int i = 0; i < kWarmUpFrames; ++i)
        if (match.Frame()) match.Recycle();
    const std::size_t releasedBefore = match.releasedTotal();
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = bench::AllocationsSoFar();
        const bool low = match.Frame();
        allocations += bench::AllocationsSoFar() - before;
        if (low) {
            state.PauseTiming();
            match.Recycle();
            state.ResumeTiming();
        }
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["enemies"] = match.walking();
    state.counters["pastMiddle"] = match.pastMiddle();
    state.counters["replacedPerFrame"] = static_cast<double>(match.releasedTotal() - releasedBefore) / frames;
    state.counters["allocsPerFrame"] = static_cast<double>(allocations) / frames;
}
BENCHMARK(BM_StressFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
