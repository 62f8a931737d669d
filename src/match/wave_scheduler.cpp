/*
 * Fills a pool of land enemies, then drives the waves through two countdowns and a release
 * coroutine. CallWave(int) starts the first-wave countdown; it ends in CallWave(), which leads to
 * CallNewTurnEnemy, and that queues the wave's entries and starts CallEnemyEachTurn to put units
 * on random paths. After the release and a pause isCheck drops, and Update then waits for an empty
 * field before it runs CountTime or reports the win. isCheck, turnIndex and the child count of
 * enemyObjects together decide whether a wave may start.
 */
#include "match/wave_scheduler.h"

#include <algorithm>
#include <set>

#include "audio/sound_manager.h"
#include "gameplay_ui/match_input.h"
#include "match/enemy.h"
#include "match/enemy_roads.h"
#include "match/game_controller.h"
#include "platform/engine.h"
#include "platform/player_prefs.h"

engine::Ref<WaveScheduler> WaveScheduler::instance;

namespace {

const engine::Vector3 kPoolPlace{100, 100, 0};
const engine::Vector3 kBoatPlace{-100, -100, 0};
constexpr float kDeviceFactor = 68;

GameController* Game() { return GameController::instance.get(); }

void WaveButton(const char* state) {
    if (MatchInput::instance) MatchInput::instance->TextureButtonWaveOnOff(state);
}

int Groups() {
    return EnemyRoads::instance ? static_cast<int>(EnemyRoads::instance->roadParents.size()) : 0;
}

int PathsPerGroup() { return EnemyRoads::instance ? EnemyRoads::instance->numberRoadRandom + 1 : 21; }

bool IsSea(int g) { return EnemyRoads::instance && EnemyRoads::instance->IsSeaGroup(g); }

}  // namespace

void WaveScheduler::Awake() {
    if (!instance) instance = this;
}

void WaveScheduler::RemapRefs(const engine::ObjectMap& map) {
    for (auto& o : landPutGun) map.Remap(o);
    map.Remap(enemyObjects);
    map.Remap(pointMoveTutorial);
}

std::vector<int> WaveScheduler::PoolSizes(const MapWaves& data, int kinds) {
    std::vector<int> sizes(static_cast<std::size_t>(std::max(kinds, 0)), 0);
    for (const auto& wave : data.parameterMap) {
        std::set<int> seen;
        for (const auto& entry : wave.enemiesSortedInWave) {
            // Later entries of a kind in the same wave add nothing: 5 and 3 of kind 2 in one wave,
            // then 4 in the next, reserve 9.
            if (!seen.insert(entry.enemyKind).second) continue;
            if (entry.enemyKind >= 1 && entry.enemyKind <= kinds)
                sizes[static_cast<std::size_t>(entry.enemyKind - 1)] += entry.numberEnemy;
        }
    }
    return sizes;
}

void WaveScheduler::Start() {
    if (Game()) clipNewWave = Game()->clipNewWave;
    numberTurnInMap = static_cast<int>(dataMap.parameterMap.size());
    const int kinds = std::min(static_cast<int>(gameObjectMove.size()), kMaxKinds);
    const std::vector<int> sizes = PoolSizes(dataMap, kinds);
    objEnemy.assign(static_cast<std::size_t>(kinds), {});
    countEnemy.assign(static_cast<std::size_t>(kinds), 0);
    for (int k = 0; k < kinds; ++k) {
        const engine::GameObject* kind = gameObjectMove[static_cast<std::size_t>(k)].get();
        if (!kind) continue;
        const int n = std::min(sizes[static_cast<std::size_t>(k)], kMaxPerKind);
        for (int c = 0; c < n; ++c)
            objEnemy[static_cast<std::size_t>(k)].push_back(engine::Object::Instantiate(*kind, kPoolPlace, 0));
    }
    Invoke(&WaveScheduler::SendWaveCount, 0.01f);
    enemyTotal = 0;
    const float measured = engine::PlayerPrefs::GetFloat("DentaTimeStable", -1);
    if (measured != -1 && measured != 0) SetSpeedEnemy(measured);
}

void WaveScheduler::SendWaveCount() {
    if (!Game()) return;
    Game()->SetNumberWaveMax(numberTurnInMap);
    Game()->DisplayText();
}

void WaveScheduler::SetSpeedEnemy(float sTest) {
    isTestTimeScale = true;
    deviceSpeedTest = kDeviceFactor * sTest;
    if (deviceSpeedTest == 0) deviceSpeedTest = 1.268f;
}

void WaveScheduler::DisplayNumberEnemyInWave() {
    if (Game()) Game()->DisplayNumberEnemyInWave(numberEnemyInWave, isRoadSea1);
}

void WaveScheduler::OnOffLandPutGun(bool isOn) {
    for (auto& mark : landPutGun)
        if (mark) mark->SetActive(isOn);
}

void WaveScheduler::CallWave(int) {
    // The sentinel 11 lets the first call through; with timeNextWave at 8 the counter runs from 8
    // to 0 and is reset to 8, so later calls return here.
    if (countTimeStartWave != kFirstWaveNotStarted) return;
    countTimeStartWave = timeNextWave;
    InvokeRepeating(&WaveScheduler::CountTimeStartWave, 0, 1);
}

void WaveScheduler::CountTimeStartWave() {
    if (countTimeStartWave <= 0) {
        CancelInvoke(&WaveScheduler::CountTimeStartWave);
        countTimeStartWave = timeNextWave;
        if (Game()) Game()->DisplayTimeNextWave("");
        CallWave();
        return;
    }
    if (Game()) Game()->DisplayTimeNextWave("Next Wave-" + std::to_string(countTimeStartWave));
    --countTimeStartWave;
}

// Units join enemyObjects on release, so those still in the pool do not count; without a holder
// the field counts as clear.
bool WaveScheduler::fieldClear() const { return !enemyObjects || enemyObjects->childCount() == 0; }

bool WaveScheduler::CanStartWave() const {
    // Once isCheck is false the next wave may be called over enemies still on the field; while it
    // is true the field must be empty, as it is before the first wave. turnIndex is 1-based, so
    // the last wave still passes.
    return (!isCheck || fieldClear()) && turnIndex <= numberTurnInMap;
}

void WaveScheduler::CallWave() {
    // Stops a pending next-wave countdown, which would otherwise try to start a wave of its own
    // later.
    StopCoroutine(countTime);
    if (CanStartWave()) {
        if (Game()) Game()->OnOffAlarm("Off");
        CallNewTurnEnemy();
    }
    if (pointMoveTutorial) pointMoveTutorial->SetActive(false);
}

void WaveScheduler::CallNewTurnEnemy() {
    if (!CanStartWave()) return;
    isCheck = true;
    if (Game()) {
        Game()->DisplayTimeNextWave("");
        Game()->SetWave(turnIndex);
    }
    queuedEntries.clear();
    numberEnemyInWave = 0;
    for (const auto& e : dataMap.parameterMap[static_cast<std::size_t>(turnIndex - 1)].enemiesSortedInWave) {
        queuedEntries.push_back({e.enemyKind, e.numberEnemy, e.timeAppearEnemy});
        numberEnemyInWave += e.numberEnemy;
    }
    DisplayNumberEnemyInWave();
    StartCoroutine(CallEnemyEachTurn());
    ++turnIndex;
}

int WaveScheduler::ChooseGroupAtWaveStart(int groups) {
    int g = engine::Random::Range(0, groups);
    // A wave called by click moves off the last land group: with roadLand 2 the redraw gives 0 or
    // 1, with roadLand 0 a group from 1 up. Clearing the flag limits this to one wave.
    if (MatchInput::isClickWave) {
        if (groups > 1 && g == roadLand) g = roadLand != 0 ? engine::Random::Range(0, roadLand) : engine::Random::Range(1, groups);
        MatchInput::isClickWave = false;
    }
    const int n = numberTurnInMap;
    // Integer division: with 10 waves the limit is 7, so turnIndex 1 to 6 takes this branch. A sea
    // group is swapped for the last land group at turnIndex 1, and half the time after that.
    if (turnIndex < n * 3 / 4) {
        if (IsSea(g)) {
            if (turnIndex == 1 || engine::Random::Range(0, 2) == 0) g = roadLand;
            roadSea = g;
        } else {
            roadLand = g;
        }
    }
    return g;
}

engine::GameObject* WaveScheduler::ReleaseOne(int group, int kindRow, int& boats, int& i) {
    const int n = numberTurnInMap;
    if (IsSea(group) && !obj_Sea.empty()) {
        std::size_t pick = 0;
        // From turnIndex n * 3 / 5 on, three draws in ten (0, 1 and 2) take a boat other than the
        // first, if there is one.
        if (turnIndex >= n * 3 / 5 && engine::Random::Range(0, 10) <= 2 && obj_Sea.size() > 1)
            pick = static_cast<std::size_t>(engine::Random::Range(1, static_cast<int>(obj_Sea.size())));
        engine::GameObject* boat =
            obj_Sea[pick] ? engine::Object::Instantiate(*obj_Sea[pick], kBoatPlace, 0) : nullptr;
        timeEnemyWave += timeOneEnemyDelay + 0.168f;
        // Stepping i back cancels the caller's ++i, so in the earlier waves a boat comes on top of
        // numberEnemy instead of using it up.
        if (turnIndex < n * 3 / 4) --i;
        isRoadSea1 = true;
        roadSea = group;
        ++boats;
        return boat;
    }
    engine::GameObject* enemy = nullptr;
    int& column = countEnemy[static_cast<std::size_t>(kindRow)];
    const auto& row = objEnemy[static_cast<std::size_t>(kindRow)];
    if (column < static_cast<int>(row.size())) enemy = row[static_cast<std::size_t>(column)].get();
    ++column;
    // The sum restarts at 0 for each wave and is handed to MoveByList; an entry time of 1.2 adds
    // 0.952 here and 1.368 for a boat.
    timeEnemyWave += timeOneEnemyDelay - 0.248f;
    roadLand = group;
    return enemy;
}

int WaveScheduler::SwitchRoad(int boats) {
    // At turnIndex 4 the sea road is chosen two times in three until 6 boats are out, and the land
    // road from then on.
    if (turnIndex > 1 && boats < turnIndex * 1.5) return engine::Random::Range(0, 3) != 0 ? roadSea : roadLand;
    return roadLand;
}

engine::Routine WaveScheduler::CallEnemyEachTurn() {
    const int groups = Groups();
    const int v = PathsPerGroup();
    const int n = numberTurnInMap;
    int g = ChooseGroupAtWaveStart(groups);
    timeEnemyWave = 0;
    if (SoundManager::instance) SoundManager::instance->PlaySingle(clipNewWave);
    isRoadSea1 = false;
    int boats = 0;
    const int kinds = static_cast<int>(objEnemy.size());
    while (!queuedEntries.empty()) {
        const QueuedEntry element = queuedEntries.front();
        queuedEntries.pop_front();
        const int kindRow = element.enemyKind - 1;
        if (kindRow < 0 || kindRow >= kinds) break;
        timeOneEnemyDelay = element.timeCallOneEnemy;
        for (int i = 0; i < element.numberEnemy; ++i) {
            if (turnIndex > n * 3 / 4) g = engine::Random::Range(0, groups);
            // A group owns v consecutive paths: with v = 21, group 2 draws from 42 to 62, as the
            // upper bound is exclusive.
            const int path = engine::Random::Range(g * v, (g + 1) * v);
            const bool wasBoat = IsSea(g) && !obj_Sea.empty();
            if (engine::GameObject* enemy = ReleaseOne(g, kindRow, boats, i)) {
                enemy->SetActive(true);
                if (enemyObjects) enemy->SetParent(enemyObjects.get());
                enemy->SetName("enemy" + std::to_string(enemyTotal));
                ++enemyTotal;
                Movement(*enemy, path);
            }
            if (roadSea != -100 && (wasBoat || (Game() && Game()->GetMoneyTotal() > 456))) g = SwitchRoad(boats);
            co_await engine::WaitForSeconds{0.001f};
        }
    }
    // With timeNextWave at 8 this waits 20 s before dropping isCheck, which Update needs before it
    // starts a countdown or reports the win.
    co_await engine::WaitForSeconds{static_cast<float>(2 * timeNextWave + 4)};
    isCheck = false;
    if (turnIndex <= numberTurnInMap) WaveButton("On");
}

void WaveScheduler::Movement(engine::GameObject& enemy, int path) {
    auto* unit = enemy.GetComponent<Enemy>();
    if (!unit) return;
    unit->MoveByList(EnemyRoads::GetPointOnRoad(path), EnemyRoads::GetRotateZ(path), timeEnemyWave,
                     EnemyRoads::GetAlarmIndex(path), deviceSpeedTest);
}

void WaveScheduler::Update() {
    if (GameController::isEndGame || !isTurnAutomatic || isCheck || !fieldClear()) return;
    if (turnIndex > numberTurnInMap) {
        if (Game()) Game()->YouWin();
    } else {
        countTime = StartCoroutine(CountTime());
    }
    // Keeps the next frame from repeating the win or starting a second countdown; CanStartWave
    // still passes because the field is clear.
    isCheck = true;
}

engine::Routine WaveScheduler::CountTime() {
    // One higher because c is decremented before it is shown: with 8 the texts run from 8 to 0,
    // and the wave starts about 9 s in.
    int c = timeNextWave + 1;
    for (;;) {
        if (c <= 0) {
            WaveButton("Off");
            if (Game()) Game()->OnOffAlarm("Off");
            CallNewTurnEnemy();
            co_return;
        }
        --c;
        if (Game()) Game()->DisplayTimeNextWave("Next Wave-" + std::to_string(c));
        if (c > 3) {
            co_await engine::WaitForSeconds{1};
        } else {
            if (Game()) Game()->OnOffAlarm("On");
            co_await engine::WaitForSeconds{0.7f};
            if (Game()) Game()->DisplayTimeNextWave("");
            co_await engine::WaitForSeconds{0.3f};
        }
        co_await engine::WaitForSeconds{0.001f};
    }
}
