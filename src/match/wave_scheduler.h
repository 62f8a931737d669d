#pragma once

#include <deque>
#include <vector>

#include "match/map_waves.h"
#include "platform/audio_clip.h"
#include "platform/component.h"
#include "platform/object_ref.h"

// One queued wave entry being released.
struct QueuedEntry {
    int enemyKind = 1;
    int numberEnemy = 0;
    float timeCallOneEnemy = 1.2f;
};

// The map's wave scheduler: the enemy pool, the first-wave and next-wave countdowns, the release
// of each wave onto the roads, and the win once the last wave is over and the field is clear.
class WaveScheduler : public engine::Behaviour<WaveScheduler> {
public:
    static engine::Ref<WaveScheduler> instance;
    static inline float timeCallOneEnemyDefault = 1.2f;
    static constexpr int kMaxKinds = 20;
    static constexpr int kMaxPerKind = 500;
    static constexpr int kFirstWaveNotStarted = 11;

    bool isMapBonus = false;
    bool isTestTimeScale = false;
    engine::AudioClipHandle clipNewWave;
    float timeOneEnemyDelay = 0.2f;
    std::vector<engine::Ref<engine::GameObject>> landPutGun;
    bool isTurnAutomatic = true;
    int numberTurnInMap = 0;
    engine::Ref<engine::GameObject> enemyObjects;
    engine::Ref<engine::GameObject> pointMoveTutorial;
    std::vector<engine::Ref<engine::GameObject>> obj_Sea;
    std::vector<engine::Ref<engine::GameObject>> gameObjectMove;
    MapWaves dataMap;
    int turnIndex = 1;
    int enemyTotal = 0;
    float deviceSpeedTest = 1.268f;
    std::deque<QueuedEntry> queuedEntries;
    int numberEnemyInWave = 0;
    std::vector<std::vector<engine::Ref<engine::GameObject>>> objEnemy;
    float timeEnemyWave = 0;
    std::vector<int> countEnemy;
    int roadLand = 0;
    int roadSea = -100;
    bool isRoadSea1 = false;
    engine::RoutineHandle countTime;
    int countTimeStartWave = kFirstWaveNotStarted;
    int timeNextWave = 8;
    bool isCheck = true;

    void Awake() override;
    void Start() override;
    void Update() override;
    void RemapRefs(const engine::ObjectMap& map) override;

    // Starts the first-wave countdown, once per match; the argument is not used.
    void CallWave(int t);
    // Calls the next wave now when allowed.
    void CallWave();
    void OnOffLandPutGun(bool isOn);
    engine::GameObject* GetObjParentEnemy() const { return enemyObjects.get(); }
    void SetSpeedEnemy(float sTest);
    void DisplayNumberEnemyInWave();

    // Pool size per land kind: the first entry of each kind per wave, summed over waves.
    static std::vector<int> PoolSizes(const MapWaves& data, int kinds);

private:
    void SendWaveCount();
    void CountTimeStartWave();
    void CallNewTurnEnemy();
    bool CanStartWave() const;
    engine::Routine CallEnemyEachTurn();
    engine::Routine CountTime();
    int ChooseGroupAtWaveStart(int groups);
    engine::GameObject* ReleaseOne(int group, int kindRow, int& boats, int& i);
    void Movement(engine::GameObject& enemy, int path);
    int SwitchRoad(int boats);
    bool fieldClear() const;
};
