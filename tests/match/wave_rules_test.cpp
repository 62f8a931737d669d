/*
 * Plays eight waves on a small map and checks which roads the enemies take and when boats appear.
 * The fixture builds the map template, and ReleaseAllWaves calls the waves one after another,
 * noting the wave, road group and template reward of each unit before killing it. The test then
 * sorts these records by wave and compares them with the rules for early and late waves.
 */
#include <gtest/gtest.h>

#include <set>

#include "match/enemy.h"
#include "match/enemy_roads.h"
#include "match/wave_scheduler.h"
#include "platform/circle_collider2d.h"
#include "scenes/map_template.h"
#include "support/gameplay_fixture.h"

using engine::GameObject;

namespace {

constexpr int kWaves = 8;
constexpr int kPerWave = 10;
// The two boat rewards must differ, since nothing else in a record tells the boat templates apart.
constexpr int kOrdinaryBoatMoney = 55;
constexpr int kOtherBoatMoney = 170;

struct Released {
    int wave;
    // 0 and 1 are the land roads and 2 the sea road, in the order MapTemplate adds them; -1 if the
    // unit's path is not in the list.
    int group;
    bool boat;
    int boatKind;  // the template's reward tells which boat it was copied from
};

// Two land roads and a sea road; 8 waves of 10 tanks. Every wave is released, read and cleared
// at once, so the road rules can be seen wave by wave on one seeded run.
class WaveRules : public GamePlayFixture {
protected:
    GameObject* MapTemplate(engine::Engine& e, int map) override {
        if (map != 1) return GamePlayFixture::MapTemplate(e, map);
        MapData data;
        data.name = "Map01";
        data.roads.push_back({"North", false, {0, 2, 0}, {{-6, 0, 0}, {6, 0, 0}}});
        data.roads.push_back({"South", false, {0, -2, 0}, {{-6, 0, 0}, {6, 0, 0}}});
        data.roads.push_back({"Sea", true, {0, -4, 0}, {{-6, 0, 0}, {6, 0, 0}}});
        GameObject* root = BuildMapTemplate(data);
        auto* scheduler = root->Find("EnemyMoveController")->AddComponent<WaveScheduler>();
        scheduler->enemyObjects = e.CreateObject("EnemyObjects", root);
        scheduler->gameObjectMove.push_back(Unit(e, "Tank", 0, false));
        // Order matters: early waves are expected to send the first boat in this list, and the
        // second one only shows up later.
        scheduler->obj_Sea.push_back(Unit(e, "Boat", kOrdinaryBoatMoney, true));
        scheduler->obj_Sea.push_back(Unit(e, "BigBoat", kOtherBoatMoney, true));
        // All waves get the same parameters, so differences between them come from the scheduler's
        // rules.
        for (int w = 0; w < kWaves; ++w) scheduler->dataMap.parameterMap.push_back({{{1, kPerWave, 1.0f}}});
        return root;
    }

    static GameObject* Unit(engine::Engine& e, const std::string& name, int money, bool boat) {
        GameObject* o = e.CreateObject(name);
        // Switched off before the components are added, so the template does not act as an enemy
        // itself.
        o->SetActive(false);
        auto* unit = o->AddComponent<Enemy>();
        unit->getMoney = money;
        unit->isBoat = boat;
        o->AddComponent<engine::CircleCollider2D>()->isTrigger = true;
        return o;
    }

    // Compares addresses, not coordinates: a unit points at the very list held by its path.
    // Integer division then gives the group, so paths 0 to 20 are group 0 and 42 to 62 are group
    // 2.
    static int GroupOf(const Enemy& enemy) {
        for (int p = 0; p < static_cast<int>(EnemyRoads::roadPaths.size()); ++p)
            if (enemy.walkPath() == &EnemyRoads::GetPointOnRoad(p)) return p / 21;
        return -1;
    }

    std::vector<Released> ReleaseAllWaves() {
        StartMatch(1);
        WaveScheduler& scheduler = *WaveScheduler::instance;
        std::vector<Released> released;
        for (int w = 1; w <= kWaves; ++w) {
            scheduler.CallWave();
            // Three frames per tank, 30 in all, let the whole wave out before the field is read.
            run().RunFrames(3 * kPerWave);
            GameObject* field = scheduler.enemyObjects.get();
            // Runs backwards, because killing a unit may remove it from the field and shift the
            // children after it.
            for (int i = field->childCount() - 1; i >= 0; --i) {
                auto* unit = field->GetChild(i)->GetComponent<Enemy>();
                released.push_back({w, GroupOf(*unit), unit->isBoat, unit->getMoney});
                unit->LoseHitPoints(1e9f);  // clears the field so the next wave may start
            }
        }
        return released;
    }
};

TEST_F(WaveRules, EarlyWavesKeepOneRoadLateWavesSpreadAndBoatsFollowTheirThresholds) {
    const auto released = ReleaseAllWaves();
    ASSERT_EQ(EnemyRoads::roadPaths.size(), 63u);
    std::map<int, std::set<int>> landGroups, allGroups;
    std::map<int, int> boats, tanks;
    for (const auto& r : released) {
        ASSERT_NE(r.group, -1);
        EXPECT_EQ(r.boat, r.group == 2) << "boats on the sea road, tanks on land, wave " << r.wave;
        allGroups[r.wave].insert(r.group);
        if (r.boat) {
            ++boats[r.wave];
            // 8 x 3 / 5 = 4: other boats may come only from turn 4 (the later enemies of wave 3).
            if (r.wave <= 2) {
                EXPECT_EQ(r.boatKind, kOrdinaryBoatMoney) << "wave " << r.wave;
            }
        } else {
            ++tanks[r.wave];
            landGroups[r.wave].insert(r.group);
        }
    }
    // A wave without boats has no entry in the map; operator[] then creates one holding 0.
    EXPECT_EQ(boats[1], 0) << "the first wave never comes by sea";
    // Turn numbers: the first enemy of wave w sees w, the rest w + 1; per-enemy roads start past 6.
    for (int w = 1; w <= 5; ++w) EXPECT_EQ(landGroups[w].size(), 1u) << "the wave keeps its land road, wave " << w;
    for (int w = 1; w <= 4; ++w) EXPECT_EQ(tanks[w], kPerWave) << "early boats come on top, wave " << w;
    // Here tanks and boats share the ten places, whereas waves 1 to 4 send ten tanks whatever
    // boats come along.
    for (int w = 7; w <= 8; ++w) EXPECT_EQ(tanks[w] + boats[w], kPerWave) << "late boats take a tank's place";
    // Two waves that each kept to one road would add up to 2, so a larger sum means at least one
    // of them was spread.
    EXPECT_GT(allGroups[7].size() + allGroups[8].size(), 2u) << "late waves pick a road per enemy";
    int otherBoats = 0;
    // && binds tighter than ?:, so this adds 1 for a boat of the second template and 0 otherwise.
    for (const auto& r : released) otherBoats += r.boat && r.boatKind == kOtherBoatMoney ? 1 : 0;
    EXPECT_GT(otherBoats, 0) << "late boats may be of any boat template";
}

}  // namespace
