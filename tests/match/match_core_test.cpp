/*
 * Plays matches on a one-road test map and checks the countdown between waves, the enemy counter,
 * health, money, the end panels, and how an enemy reacts to hits, burns, slows and freezes.
 * MapTemplate builds the map with its scheduler and tank template from the fixture's fields, so a
 * test sets those before StartMatch. CallWave then releases the first wave, and the test steps
 * simulated frames and reads the scheduler, the labels or the tank. The last cases cover the frame
 * time probe and the figure it stores for later matches.
 */
#include <gtest/gtest.h>

#include "gameplay_ui/match_input.h"
#include "guns/slow_gun.h"
#include "match/enemy.h"
#include "match/enemy_roads.h"
#include "match/frame_time_probe.h"
#include "match/wave_scheduler.h"
#include "platform/circle_collider2d.h"
#include "platform/player_prefs.h"
#include "progress/game_data.h"
#include "scenes/map_template.h"
#include "support/gameplay_fixture.h"

using engine::GameObject;

namespace {

// Map 1 of this fixture: one straight road across the field, `waves` waves of `perWave` tanks.
class MatchCore : public GamePlayFixture {
protected:
    // Read while the map template is built, so a test that wants other values assigns them before
    // StartMatch or ReleasedTank.
    int waves = 2;
    int perWave = 3;
    float tankHitPoints = 100;

    GameObject* MapTemplate(engine::Engine& e, int map) override {
        // Only map 1 is replaced; other numbers get the base fixture's template.
        if (map != 1) return GamePlayFixture::MapTemplate(e, map);
        MapData data;
        data.name = "Map01";
        data.roads.push_back({"Road0", false, {0, 0, 0}, {{-6, 0, 0}, {-2, 0.5f, 0}, {2, -0.5f, 0}, {6, 0, 0}}});
        GameObject* root = BuildMapTemplate(data);
        GameObject* enemies = e.CreateObject("EnemyObjects", root);
        auto* scheduler = root->Find("EnemyMoveController")->AddComponent<WaveScheduler>();
        scheduler->enemyObjects = enemies;
        // Kind numbers start at 1 and this list at 0, so the tank is kind 1. It is the only kind
        // the waves below use.
        scheduler->gameObjectMove.push_back(TankTemplate(e));
        // One entry per wave: kind 1, perWave tanks. With the defaults that is 2 waves of 3, hence
        // the pool of 6 that a test below expects.
        for (int w = 0; w < waves; ++w) scheduler->dataMap.parameterMap.push_back({{{1, perWave, 1.0f}}});
        return root;
    }

    GameObject* TankTemplate(engine::Engine& e) {
        GameObject* tank = e.CreateObject("Tank");
        // The template stays inactive, so it takes no part in the match itself; the scheduler's
        // pooled copies do the walking.
        tank->SetActive(false);
        tank->tag = "Enemy";
        tank->layer = Enemy::kLayerEnemy;
        auto* unit = tank->AddComponent<Enemy>();
        unit->hitPoints = tankHitPoints;
        unit->getMoney = 10;
        unit->hitPointsBar = e.CreateObject("HealthBar", tank);
        tank->AddComponent<engine::CircleCollider2D>()->radius = 0.2f;
        tank->GetComponent<engine::CircleCollider2D>()->isTrigger = true;
        return tank;
    }

    WaveScheduler& waves_() { return *WaveScheduler::instance; }
    // Counts the children of the enemies' parent object. A dying enemy is detached from it at
    // once, so it drops out of this count before it is switched off.
    int onField() { return waves_().enemyObjects->childCount(); }
};

TEST_F(MatchCore, PoolCountsOnlyTheFirstEntryOfAKindInEachWave) {
    MapWaves data;
    data.parameterMap.push_back({{{1, 4, 1}, {2, 3, 1}, {1, 9, 1}}});
    data.parameterMap.push_back({{{2, 5, 1}}});
    // Kind 1 needs 4, as the later entry of 9 in the same wave is skipped. Kind 2 adds up over the
    // waves, 3 + 5 = 8, and kind 3 has no entry, so 0.
    EXPECT_EQ(WaveScheduler::PoolSizes(data, 3), (std::vector<int>{4, 8, 0}));
}

TEST_F(MatchCore, NothingMovesUntilTheFirstWaveIsCalledThenItCountsDownEightSeconds) {
    StartMatch(1);
    ASSERT_EQ(waves_().objEnemy.size(), 1u);
    EXPECT_EQ(waves_().objEnemy[0].size(), 6u) << "the pool holds every tank of the map";
    // Far longer than the eight second countdown, so a match that started by itself would show
    // enemies by now.
    run().AdvanceSeconds(20);
    EXPECT_EQ(onField(), 0);
    EXPECT_EQ(game().labelWave->text, "WAVE 1/2");

    std::vector<std::string> texts;
    waves_().CallWave(10);
    waves_().CallWave(10);  // once per match
    // Nine seconds of frames leave one to spare over the countdown, and the loop stops as soon as
    // the first tank is on the field.
    for (int s = 0; s < 9 * 60; ++s) {
        run().RunFrame();
        const std::string& t = game().labelCountTimeNextWave->text;
        // Blank frames are skipped and a repeated text is not added, so a number that blinks is
        // still recorded once.
        if (!t.empty() && (texts.empty() || texts.back() != t)) texts.push_back(t);
        if (onField() > 0) break;
    }
    // The loop above stopped at the first tank; one more frame for each tank of the wave lets the
    // others be placed.
    run().RunFrames(perWave);
    EXPECT_EQ(texts, (std::vector<std::string>{"Next Wave-8", "Next Wave-7", "Next Wave-6", "Next Wave-5",
                                               "Next Wave-4", "Next Wave-3", "Next Wave-2", "Next Wave-1"}));
    EXPECT_EQ(onField(), perWave) << "a wave's enemies are placed almost at once";
    EXPECT_EQ(game().labelWave->text, "WAVE 1/2");
    EXPECT_EQ(game().tex_NumberEnemyInWave->text, "3/3");
}

TEST_F(MatchCore, EnemiesSetOffOneAfterAnotherAndTheCounterFalls) {
    StartMatch(1);
    waves_().CallWave();
    EXPECT_EQ(waves_().numberEnemyInWave, 3);
    run().AdvanceSeconds(1.0);
    EXPECT_EQ(waves_().numberEnemyInWave, 2) << "the first departs after 1.0 - 0.248 s";
    // This brings the time to 2.5 s after the release. The departures fall at about 0.75, 1.5 and
    // 2.26 s, so all three tanks have left.
    run().AdvanceSeconds(1.5);
    EXPECT_EQ(waves_().numberEnemyInWave, 0) << "the third departs 3 x 0.752 s after its release";
    EXPECT_EQ(game().tex_NumberEnemyInWave->text, "0/3");
    EXPECT_EQ(game().waveScheduler.get(), &waves_());
}

TEST_F(MatchCore, WithNoGunsEveryEnemyReachesTheBaseAndTheWinFollowsWhileHealthLasts) {
    StartMatch(1);
    waves_().CallWave(10);
    ASSERT_TRUE(run().RunUntil([&] { return GameController::isEndGame; }, 60 * 120));
    // Each tank that arrives costs one point: 30 - 2 * 3 = 24.
    EXPECT_EQ(game().health, 30 - waves * perWave);
    EXPECT_EQ(game().labelHealth->text, std::to_string(30 - waves * perWave));
    EXPECT_EQ(game().labelWave->text, "WAVE 2/2");
    RunUntilPanel();
    EXPECT_EQ(panelTitle()->name, "panel/title_win");
    EXPECT_EQ(PanelButtonNames()[0], "Next Map");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("NumberStar1"), 3) << "24 of 30 health left";
}

TEST_F(MatchCore, HealthRunningOutEndsInTheLossFlow) {
    perWave = 20;
    StartMatch(1);
    // Twenty tanks against 12 points, so the first wave alone is enough to lose. Health is
    // expected to stop at exactly 0.
    game().health = 12;
    waves_().CallWave();
    ASSERT_TRUE(run().RunUntil([&] { return GameController::isEndGame; }, 60 * 120));
    EXPECT_EQ(game().health, 0);
    RunUntilPanel();
    EXPECT_EQ(panelTitle()->name, "panel/title_lose");
}

TEST_F(MatchCore, TheNextWaveCountsDownOnAClearedFieldAndTheWaveButtonCutsItShort) {
    waves = 3;
    perWave = 1;
    StartMatch(1);
    waves_().CallWave();
    // Wave 1 walks to the base; the grace period ends 20 s after its release.
    ASSERT_TRUE(run().RunUntil([&] { return !game().labelCountTimeNextWave->text.empty(); }, 60 * 60));
    EXPECT_EQ(game().labelCountTimeNextWave->text, "Next Wave-8");
    EXPECT_TRUE(MatchInput::instance->isWaveButtonOn());
    std::vector<std::string> texts;
    int blanks = 0;
    bool warned = false;
    ASSERT_TRUE(run().RunUntil([&] {
        const std::string& t = game().labelCountTimeNextWave->text;
        if (!t.empty() && (texts.empty() || texts.back() != t)) texts.push_back(t);
        // Counts dark frames only between the first number and the arrival of the wave, so the
        // blank label before the countdown and after the release does not add to it.
        if (t.empty() && !texts.empty() && onField() == 0) ++blanks;
        warned = warned || game().alarmNewWaveEnemy->activeSelf();
        return onField() > 0;
    }, 60 * 12));
    EXPECT_EQ(texts.back(), "Next Wave-0");
    // Nine texts, 8 down to 0. The countdown to the first wave shows only eight and ends at 1.
    EXPECT_EQ(texts.size(), 9u);
    EXPECT_TRUE(warned) << "the warning shows for the last seconds";
    // 0.3 s is 18 frames at 60 a second; 17 leaves one frame of slack in each of three seconds, 51
    // in all.
    EXPECT_GE(blanks, 3 * 17) << "from 3 on the number blinks: 0.3 s dark each second";
    EXPECT_FALSE(game().alarmNewWaveEnemy->activeSelf()) << "and goes off when the wave starts";
    // turnIndex stands at 3 once the second wave is out, so the third wave makes it 4.
    EXPECT_EQ(waves_().turnIndex, 3);

    // Field clears again; this time the player calls the wave during the countdown.
    ASSERT_TRUE(run().RunUntil([&] { return !game().labelCountTimeNextWave->text.empty() && onField() == 0; },
                               60 * 60));
    // The call takes effect at once: turnIndex is checked before another frame runs.
    game().CallNextWave();
    EXPECT_EQ(waves_().turnIndex, 4);
    // Longer than a whole countdown, so one that was still running would have reached its end and
    // raised turnIndex again.
    run().AdvanceSeconds(12);
    EXPECT_EQ(waves_().turnIndex, 4) << "the stopped countdown starts no second wave";
}

TEST_F(MatchCore, HealthScalesWithLateMapsAndDifficulty) {
    struct Case {
        int map, level;
        float template_, expected;
    };
    // The level multiplies the health: 345 at level 2 gives 690. Maps 26 and 30 add a factor of
    // 1.5, which 25 and 38 do not get, so map 30 at level 3 gives 1000 * 1.5 * 3 = 4500. Fractions
    // are dropped: 345 * 1.5 = 517.5 becomes 517.
    const Case cases[] = {{30, 3, 1000, 4500}, {26, 1, 1000, 1500}, {25, 1, 1000, 1000},
                          {38, 1, 1000, 1000}, {1, 2, 345, 690},    {30, 1, 345, 517}};
    for (const auto& c : cases) {
        tankHitPoints = c.template_;
        StartMatch(1);
        // Set after StartMatch, so the tank still comes from the one-road map and only the scaling
        // sees the other number.
        game().mapIndex = c.map;
        GameData::levelGcoin = c.level;
        GameObject* tank = waves_().objEnemy[0][0].get();
        // The pooled tank has not been active yet; its health is scaled between this call and the
        // end of the next frame, so map and level must be set before it.
        tank->SetActive(true);
        run().RunFrame();
        EXPECT_EQ(tank->GetComponent<Enemy>()->hitPoints, c.expected) << "map " << c.map << " level " << c.level;
        // The level is static and outlives the match, so it goes back to 1 for whatever runs next.
        GameData::levelGcoin = 1;
    }
}

// Tests of a single tank under way. They call the tank's trigger handlers directly with a collider
// of a given name, so no test depends on the physics step finding an overlap.
class EnemyReactions : public MatchCore {
protected:
    Enemy* ReleasedTank() {
        StartMatch(1);
        waves_().CallWave();
        Enemy* tank = waves_().objEnemy[0][0]->GetComponent<Enemy>();
        // The first tank sets off after about 0.75 s, so by now it is walking and a test can watch
        // its index and speed change.
        run().AdvanceSeconds(1.5);
        return tank;
    }
    // The enemy picks its reaction by the name of the object that touches it, so a bare trigger
    // with the right name stands for a beam, a flame or a sweep. The object has no parent, and so
    // no gun behind it.
    engine::Collider2D& Special(const std::string& name) {
        GameObject* o = run().engine().CreateObject(name);
        auto* c = o->AddComponent<engine::CircleCollider2D>();
        c->isTrigger = true;
        return *c;
    }
};

TEST_F(EnemyReactions, TwoKillingHitsInOneFramePayOnce) {
    Enemy* tank = ReleasedTank();
    const int money = game().GetMoney();
    // Drops whatever was recorded on the way here, so the list compared below holds only what the
    // two hits report.
    achievements.clear();
    tank->LoseHitPoints(150);
    tank->LoseHitPoints(150);
    EXPECT_EQ(game().GetMoney(), money + 10);
    EXPECT_EQ(achievements, std::vector<QuestKind>{QuestKind::KillEnemy});
    // A dead enemy's hit points are set to a fixed mark, not left at 100 - 150 = -50, and the
    // second hit does not lower them further.
    EXPECT_EQ(tank->hitPoints, Enemy::kDeadHitPoints);
    EXPECT_EQ(tank->gameObject()->parent(), nullptr) << "a dying enemy leaves the field count at once";
    EXPECT_EQ(tank->gameObject()->layer, Enemy::kLayerDead);
    run().AdvanceSeconds(0.6);
    EXPECT_FALSE(tank->gameObject()->activeSelf());
}

TEST_F(EnemyReactions, DamageShrinksTheHealthBar) {
    Enemy* tank = ReleasedTank();
    tank->LoseHitPoints(25);
    // The bar's x scale is the share of health left: (100 - 25) / 100.
    EXPECT_FLOAT_EQ(tank->hitPointsBar->localScale().x, 0.75f);
}

TEST_F(EnemyReactions, AKillOnTheLastPointCostsNoHealth) {
    perWave = 1;
    Enemy* tank = ReleasedTank();
    engine::Ref<Enemy> alive(tank);
    // Waits until at most four path points remain. The Ref is tested before each read, so the
    // condition does not touch an enemy that is gone.
    ASSERT_TRUE(run().RunUntil([&] { return alive && alive->index + 4 >= alive->pointCount(); }, 60 * 60));
    tank->LoseHitPoints(1000);
    // Time enough for a walker this close to reach the base, so an arrival that still counted
    // after death would show as 29.
    run().AdvanceSeconds(2);
    EXPECT_EQ(game().health, 30);
}

TEST_F(EnemyReactions, TunnelHidesTheEnemyAndCallsOnlyTheLastTargetLostCallback) {
    Enemy* tank = ReleasedTank();
    int gun = 0, rocket = 0;
    tank->checkTargetNullCallback = [&] { ++gun; };
    // The callback is a single slot: this assignment replaces the gun's, which is why gun stays at
    // 0 below.
    tank->checkTargetNullCallback = [&] { ++rocket; };
    engine::Collider2D& subway = Special("Subway");
    tank->OnTriggerEnter2D(subway);
    // Entering again while already hidden must not report the target as lost a second time, so
    // rocket stays at 1.
    tank->OnTriggerEnter2D(subway);
    EXPECT_EQ(gun, 0);
    EXPECT_EQ(rocket, 1);
    // Tag and layer both change, so that a search by either one passes over the hidden enemy.
    // Leaving the tunnel puts both back.
    EXPECT_EQ(tank->gameObject()->tag, "Untagged");
    EXPECT_EQ(tank->gameObject()->layer, 0);
    tank->OnTriggerExit2D(subway);
    EXPECT_EQ(tank->gameObject()->tag, "Enemy");
    EXPECT_EQ(tank->gameObject()->layer, Enemy::kLayerEnemy);
}

TEST_F(EnemyReactions, BurnTickByGunLevel) {
    // Levels 0 and 1 keep the base tick; levels 2, 3 and 4 multiply it by 16, 30 and 70, so 15
    // becomes 240, 450 and 1050. The flag multiplies the result by 4 again, for example 960 at
    // level 2.
    const std::pair<int, float> cases[] = {{0, 15}, {1, 15}, {2, 240}, {3, 450}, {4, 1050}};
    for (auto [level, tick] : cases) {
        EXPECT_EQ(Enemy::BurnTick(15, level, false), tick) << level;
        EXPECT_EQ(Enemy::BurnTick(15, level, true), tick * 4) << level;
    }
}

TEST_F(EnemyReactions, FlameBurnsEveryHalfSecondAfterALongerFirstDelay) {
    tankHitPoints = 1000;
    Enemy* tank = ReleasedTank();
    tank->OnTriggerEnter2D(Special("Phun Lua1"));
    run().AdvanceSeconds(0.75);
    EXPECT_EQ(tank->hitPoints, 1000);
    // The first tick of 15 falls between 0.75 and 0.85 s after the touch, and the next one half a
    // second later.
    run().AdvanceSeconds(0.1);
    EXPECT_EQ(tank->hitPoints, 985) << "no burn gun behind the flame: the base tick";
    run().AdvanceSeconds(0.5);
    EXPECT_EQ(tank->hitPoints, 970);
    run().AdvanceSeconds(3);
    const float afterBurn = tank->hitPoints;
    run().AdvanceSeconds(2);
    EXPECT_EQ(tank->hitPoints, afterBurn) << "the burn ends after timeBurn";
}

TEST_F(EnemyReactions, BeamSlowsOncePerEntryAndTheSpeedComesBackAwayFromIt) {
    Enemy* tank = ReleasedTank();
    engine::Collider2D& beam = Special("Dan Slow");
    tank->OnTriggerEnter2D(beam);
    // 0.86 is the slow of a beam with no gun above it. A beam that belongs to a SlowGun takes that
    // gun's damageSlow instead, as a later test shows.
    EXPECT_FLOAT_EQ(tank->speedMove, 6 - 0.86f);
    for (int i = 0; i < 3; ++i) tank->OnTriggerStay2D(beam);
    EXPECT_FLOAT_EQ(tank->speedMove, 6 - 0.86f) << "one slow per entry";
    // No Stay call arrives during this time, which the enemy takes as having left the beam.
    run().AdvanceSeconds(0.6);
    EXPECT_FLOAT_EQ(tank->speedMove, 6) << "away from any slow beam the speed comes back";

    tank->speedMove = tank->speedMoveDefault;
    // Enters three more times with the speed put back by hand after each one; however the entries
    // add up, the Stay that follows must not bring the speed down to zero.
    for (int i = 0; i < 3; ++i) {
        tank->OnTriggerEnter2D(beam);
        tank->speedMove = tank->speedMoveDefault;
    }
    tank->OnTriggerStay2D(beam);
    EXPECT_GT(tank->speedMove, 0);
}

TEST_F(EnemyReactions, FreezeHoldsTheEnemyInPlaceForItsTime) {
    Enemy* tank = ReleasedTank();
    tank->OnTriggerEnter2D(Special("SlowAll"));
    EXPECT_TRUE(tank->isSlowAll);
    run().RunFrames(3);  // the step under way finishes
    const int at = tank->index;
    run().AdvanceSeconds(4);
    EXPECT_EQ(tank->index, at);
    // Nine seconds after the sweep in all, so the freeze has run out and the tank has had time to
    // walk on.
    run().AdvanceSeconds(5);
    EXPECT_FALSE(tank->isSlowAll);
    EXPECT_GT(tank->index, at);
}

TEST_F(EnemyReactions, ALaterFreezeHoldsTheEnemyForItsOwnFullTime) {
    Enemy* tank = ReleasedTank();
    engine::Collider2D& sweep = Special("SlowAll");
    tank->OnTriggerEnter2D(sweep);
    run().AdvanceSeconds(4);
    tank->OnTriggerEnter2D(sweep);
    run().RunFrames(3);
    const int at = tank->index;
    // About 8.85 s after the first sweep but only 4.85 s after the second. The first freeze would
    // have ended by now, and its end must not release the tank early.
    run().AdvanceSeconds(4.8);  // past the first freeze's end
    EXPECT_TRUE(tank->isSlowAll) << "the second freeze is not released by the first one's end";
    EXPECT_EQ(tank->index, at);
    run().AdvanceSeconds(4);  // past the second freeze's end
    EXPECT_FALSE(tank->isSlowAll);
    EXPECT_FLOAT_EQ(tank->speedMove, 6);
}

TEST_F(EnemyReactions, ADeadEnemyKeepsNoSlowChecks) {
    Enemy* tank = ReleasedTank();
    tank->OnTriggerEnter2D(Special("Dan Slow"));
    tank->OnTriggerEnter2D(Special("SlowAll"));
    // Both slows are still pending when the tank dies, and the ten seconds that follow outlast
    // either of them.
    tank->LoseHitPoints(1000);
    run().AdvanceSeconds(10);
    EXPECT_EQ(tank->speedMove, 0) << "no slow check or freeze end gives a dead enemy its speed back";
}

TEST_F(EnemyReactions, SweepsAndItemShotsHitHard) {
    tankHitPoints = 300000;
    Enemy* tank = ReleasedTank();
    tank->OnTriggerEnter2D(Special("DesAllEnemy"));
    // One sweep takes 240000. The item shot must then remove the remaining 60000 in a single hit.
    EXPECT_EQ(tank->hitPoints, 60000);
    tank->OnTriggerEnter2D(Special("Fire item7Gun shot"));
    EXPECT_TRUE(tank->isDead());
}

TEST_F(EnemyReactions, ATopSlowGunInHellFireNeverStopsTheEnemy) {
    Enemy* tank = ReleasedTank();
    GameObject* gunObject = run().engine().CreateObject("FireCreacker1");
    auto* gun = gunObject->AddComponent<SlowGun>();
    gun->damageSlow = 3.53f;
    // The beam hangs below the gun as gun, Level4, Barrel, beam. The slow expected next is this
    // gun's 3.53 and not the 0.86 of a loose beam, so the enemy has to find the gun through the
    // beam's parents.
    GameObject* barrel = run().engine().CreateObject("Barrel", run().engine().CreateObject("Level4", gunObject));
    GameObject* beam = run().engine().CreateObject("Dan Slow", barrel);
    auto* beamCollider = beam->AddComponent<engine::CircleCollider2D>();
    tank->OnTriggerEnter2D(*beamCollider);
    EXPECT_FLOAT_EQ(tank->speedMove, 6 - 3.53f);
    // The slow is now 7.06, more than the whole speed of 6, so the floor applies and leaves 6 *
    // 0.1 = 0.6.
    gun->damageSlow = 2 * 3.53f;  // Hell Fire doubles it
    tank->OnTriggerStay2D(*beamCollider);
    EXPECT_TRUE(tank->isSpeedHellfire);
    EXPECT_FLOAT_EQ(tank->speedMove, 6 * Enemy::kSlowFloor) << "held at a tenth of its speed, not at -1.06";
    gun->damageSlow = 3.53f;
    // Repeated so that a slow subtracted again on each Stay would show: the speed must stay at
    // 2.47 and not keep falling.
    for (int i = 0; i < 5; ++i) {
        tank->OnTriggerStay2D(*beamCollider);
        EXPECT_FALSE(tank->isSpeedHellfire);
        EXPECT_FLOAT_EQ(tank->speedMove, 6 - 3.53f) << "back at the beam's own slow, for the rest of the beam";
    }
}

}  // namespace

namespace {

TEST_F(MatchCore, FrameTimeProbeStoresTheUsualFrameTimeAndSetsTheSpeedFactor) {
    StartMatch(1);
    EXPECT_FALSE(waves_().isTestTimeScale);
    EXPECT_FLOAT_EQ(waves_().deviceSpeedTest, 1.268f);
    GameObject* probe = run().engine().CreateObject("Probe");
    // Ten samples are enough here, and the 12 frames run next cover them.
    probe->AddComponent<FrameTimeProbe>()->maxTime = 10;
    run().RunFrames(12);
    // A headless frame lasts 1/60 s, about 0.01667, which is stored rounded to three decimals.
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("DentaTimeStable"), 0.017f);
    EXPECT_TRUE(waves_().isTestTimeScale);
    EXPECT_NEAR(waves_().deviceSpeedTest, 1.156f, 1e-5);
    run().RunFrame();
    EXPECT_EQ(run().engine().FindByName("Probe"), nullptr) << "done once per installation";

    StartMatch(1);
    EXPECT_TRUE(waves_().isTestTimeScale) << "the stored figure is used by the next match";
    // A figure is already stored, so this probe has nothing to measure and removes itself within
    // two frames, although its maxTime was not lowered.
    run().engine().CreateObject("Probe2")->AddComponent<FrameTimeProbe>();
    run().RunFrames(2);
    EXPECT_EQ(run().engine().FindByName("Probe2"), nullptr);
}

TEST(FrameTimeProbe, MostFrequentSampleWinsAndTheEarliestBreaksTies) {
    int n = 0;
    // Both values occur twice, so the one that comes first wins, and n receives its count.
    EXPECT_EQ(FrameTimeProbe::MostFrequent({0.017f, 0.033f, 0.033f, 0.017f}, {0.017f, 0.033f}, n), 0.017f);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(FrameTimeProbe::MostFrequent({0.017f, 0.033f, 0.033f}, {0.017f, 0.033f}, n), 0.033f);
    EXPECT_EQ(FrameTimeProbe::MostFrequent({0.02f}, {0.02f}, n), 0.02f);
    EXPECT_EQ(n, 1);
}

}  // namespace
