/*
 * Tests how guns time their shots, pick targets and deal damage, with the minigun, rocket gun,
 * shell and lightning gun placed in a simulated match. Enemies are set at chosen points with known
 * hit points, and hits are read from the hit points they lose. Some tests let the guns fire by
 * themselves as frames run; others set targetToFire and call Fire directly to control the exact
 * shot. Distances are picked so that the expected target or blast victim follows from simple
 * geometry.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "gameplay_ui/camera_shake.h"
#include "guns/gun_field.h"
#include "guns/lightning_gun.h"
#include "guns/minigun.h"
#include "guns/rocket.h"
#include "guns/rocket_gun.h"
#include "guns/shell.h"

namespace {

using engine::Vector3;

class Firing : public GunField {};

// Game seconds of each hit on `foe` over `seconds`.
std::vector<double> HitTimes(engine::HeadlessRunner& run, Enemy* foe, double seconds) {
    std::vector<double> hits;
    float last = foe->hitPoints;
    const int frames = static_cast<int>(seconds * 60);
    for (int i = 0; i < frames; ++i) {
        run.RunFrame();
        // A hit is a drop in hit points from one frame to the next, so its time is exact only to a
        // frame, and two hits in the same frame would count as one.
        if (foe->hitPoints < last) hits.push_back(run.engine().gameTime());
        last = foe->hitPoints;
    }
    return hits;
}

TEST_F(Firing, BurstShotsComeAtTheWantedGapOrTheTighterOneThatFitsTheBurstInItsPause) {
    struct Case {
        // The gap used is the smaller of this and what the pause allows: 0.1 stays 0.1, while 0.5
        // is cut to 0.999 / 4 = 0.24975.
        float wantedGap;
        double expectedGap;
    };
    // Minigun level 0: 4 shots per burst, a pause of 1 s, so at most (1 - 0.001) / 4 apart.
    const Case cases[] = {{0.1f, 0.1}, {0.5f, 0.24975}};
    for (const Case& c : cases) {
        StartMatch(1);
        auto* gun = Place<Minigun>(1, {0, 0});
        gun->timeDelayOneShotInTurn[0] = c.wantedGap;
        // With a million hit points the enemy outlives the test, and whole numbers of this size
        // are exact in a float, so the damage total below can be compared with EXPECT_EQ.
        Enemy* foe = AddEnemy({0.2f, 0.8f}, 1e6f);
        const std::vector<double> hits = HitTimes(run(), foe, 3.0);
        // The checks read up to hits[4], the first shot of the second burst.
        ASSERT_GE(hits.size(), 5u) << c.wantedGap;
        for (int i = 1; i < 4; ++i)
            EXPECT_NEAR(hits[static_cast<std::size_t>(i)] - hits[static_cast<std::size_t>(i - 1)], c.expectedGap,
                        1.0 / 60 + 1e-6)
                << "gap " << c.wantedGap << " shot " << i;
        EXPECT_NEAR(hits[4] - hits[3], 1.0, 1.0 / 60 + 1e-6) << "the next burst waits the pause after the last shot";
        EXPECT_EQ(foe->hitPoints, 1e6f - 11 * static_cast<float>(hits.size()));
    }
}

TEST_F(Firing, TheGunHoldsFireWhileItUpgrades) {
    StartMatch(1);
    auto* gun = Place<Minigun>(1, {0, 0});
    Enemy* foe = AddEnemy({0.2f, 0.8f}, 1e6f);
    // Stops in the middle of a burst, so shots are still due when the upgrade begins; they must be
    // dropped as well.
    ASSERT_TRUE(run().RunUntil([&] { return gun->numberShots == 2; }, 120));
    gun->UpLevel();
    const float hitPoints = foe->hitPoints;
    // 2.9 s is longer than a burst and its pause, so a gun that was still firing would hit within
    // it.
    run().AdvanceSeconds(2.9);
    EXPECT_EQ(foe->hitPoints, hitPoints);
    EXPECT_EQ(gun->targetToFire.get(), nullptr);
}

TEST_F(Firing, AnExhaustedRocketPoolSendsTheLastRocketAgainAtTheNewTargetWithTheNewDamage) {
    StartMatch(1);
    auto* gun = Place<RocketGun>(4, {0, 0});
    Enemy* first = AddEnemy({2, 0});
    Enemy* second = AddEnemy({-2, 0});
    run().RunFrame();
    ASSERT_EQ(gun->rocketObjects.size(), 4u);
    gun->targetToFire = first->gameObject();
    // No frame runs between the shots, so no rocket can land and return to the pool; four shots
    // use up all four.
    for (int shot = 0; shot < 4; ++shot) gun->Fire();
    for (auto& rocket : gun->rocketObjects) EXPECT_TRUE(rocket->activeSelf());
    Rocket* last = gun->rocketObjects.back()->GetComponent<Rocket>();
    EXPECT_EQ(last->targetObject.get(), first->gameObject());
    EXPECT_EQ(last->damage, 100);
    EXPECT_FLOAT_EQ(last->speedMove, 1.2468f);

    // Changed between shots to show that damage is read when a rocket is sent, not when the pool
    // is made.
    gun->damagePerLevel[0] = 200;
    gun->targetToFire = second->gameObject();
    gun->Fire();
    EXPECT_EQ(last->targetObject.get(), second->gameObject()) << "the last rocket is re-aimed in flight";
    EXPECT_EQ(last->damage, 200);
    // Stops one short of the end, since the last rocket is the one that was sent again.
    for (std::size_t i = 0; i + 1 < gun->rocketObjects.size(); ++i)
        EXPECT_EQ(gun->rocketObjects[i]->GetComponent<Rocket>()->targetObject.get(), first->gameObject());
}

TEST_F(Firing, ARocketHitsItsTargetThenRetargetsTheNearestLivingEnemyWhenTheTargetDies) {
    StartMatch(1);
    auto* gun = Place<RocketGun>(4, {0, 0});
    Enemy* doomed = AddEnemy({0, 1}, 50);
    // These two mirror each other across x = 0, the line the rocket flies along, so both are
    // equally far from it whatever their names suggest. Only the order in which they were added
    // separates them.
    Enemy* nearTie = AddEnemy({0.5f, 1.5f}, 500);
    Enemy* farTie = AddEnemy({-0.5f, 1.5f}, 500);
    run().RunFrame();
    gun->targetToFire = doomed->gameObject();
    gun->Fire();
    engine::GameObject* rocket = gun->rocketObjects[0].get();
    // Lets the rocket leave the gun first, so the target dies while it is in flight.
    run().RunFrames(2);
    doomed->LoseHitPoints(1000);
    ASSERT_TRUE(run().RunUntil([&] { return nearTie->hitPoints < 500 || farTie->hitPoints < 500; }, 60 * 20));
    EXPECT_EQ(nearTie->hitPoints, 400) << "equally near: the earlier in query order";
    EXPECT_EQ(farTie->hitPoints, 500);
    EXPECT_FALSE(rocket->activeSelf());
    EXPECT_EQ(rocket->position(), gun->gameObject()->position()) << "back at the gun, at rest";
}

TEST_F(Firing, AShellFliesToItsPointAndHurtsEveryEnemyInItsBlast) {
    StartMatch(1);
    engine::Engine& e = run().engine();
    engine::GameObject* launcher = e.CreateObject("Launcher");
    engine::GameObject* shellObject = e.CreateObject("Shell", launcher);
    auto* shell = shellObject->AddComponent<Shell>();
    engine::GameObject* blast = e.CreateObject("Blast", shellObject);
    blast->SetActive(false);
    shell->shellEffect = blast;
    shell->radius = 1;
    shell->damage = 300;
    shell->speedMove = 6;
    shell->posTarget = {3, 0};
    // Its distance from the landing point (3, 0) is about 0.71, within the radius of 1; the other
    // enemy is 2 away.
    Enemy* inside = AddEnemy({3.5f, 0.5f});
    Enemy* outside = AddEnemy({5, 0});
    // Leaves the launcher before the first frame, with its fields already filled in. Three units
    // at speed 6 take about half a second, well within the limit of the next line.
    shellObject->SetParent(nullptr);
    ASSERT_TRUE(run().RunUntil([&] { return !shellObject->activeSelf(); }, 120));
    // At speed 6 a frame covers 0.1 units, so the shell may stop up to about one step away from
    // the arrival distance.
    EXPECT_LT(Vector3::Distance2D(shellObject->position(), shell->posTarget), Shell::kArrival + 0.11f);
    EXPECT_EQ(inside->hitPoints, 700);
    EXPECT_EQ(outside->hitPoints, 1000);
    EXPECT_TRUE(blast->activeSelf());
    EXPECT_EQ(blast->parent(), nullptr) << "the explosion stays where it went off";
    auto* shake = engine::Camera::main()->gameObject()->GetComponent<CameraShake>();
    EXPECT_TRUE(shake->isVibrate) << "the landing shook the camera";
    // The blast has to be hidden by something that still runs after the shell itself has been
    // switched off.
    run().AdvanceSeconds(20.1);
    EXPECT_FALSE(blast->activeSelf()) << "put away 20 s later, although the shell is inactive";
    EXPECT_EQ(blast->parent(), nullptr) << "back under the shell's parent, here the world";
}

struct ForkCase {
    const char* what;
    std::vector<Vector3> around;  // candidates, offsets from the target, in query order
    std::vector<bool> hit;
};

TEST_F(Firing, LightningForksFromTheTargetAndStopAtTheFirstCandidateBeyondReach) {
    const ForkCase cases[] = {
        {"all near: the last candidate found is never forked to", {{1, 0}, {0, 1}, {-1, 0}, {0, -1}}, {true, true, true, false}},
        {"the second is beyond 2.4: forks stop there and go dark", {{1, 0}, {2.5f, 0}, {0, 1}}, {true, false, false}},
    };
    for (const ForkCase& c : cases) {
        StartMatch(1);
        auto* gun = Place<LightningGun>(6, {-3, 0});
        gun->levelIndex = 4;  // four bolts: the main one and three forks
        // A search radius of 3 finds the candidate at 2.5 even though it lies beyond the fork
        // reach of 2.4. That separates being found from being reached.
        gun->boltForkRadius[4] = 3;
        const Vector3 t{-2, 0};
        Enemy* target = AddEnemy(t);
        std::vector<Enemy*> others;
        // Added in list order, which the result depends on: in the second case the candidate at
        // distance 1 is spared only because it comes after the one at 2.5.
        for (const Vector3& d : c.around) others.push_back(AddEnemy(t + d));
        run().RunFrame();
        gun->targetToFire = target->gameObject();
        gun->isFire = true;
        gun->Fire();
        // Drops the repeat that Fire scheduled and makes the call by hand, so the bolts strike
        // exactly once and at a known moment.
        gun->CancelInvoke(&LightningGun::FireRepeat);
        gun->FireRepeat();
        const float bolt = gun->damagePerLevel[4];
        EXPECT_EQ(target->hitPoints, 1000 - bolt) << c.what;
        for (std::size_t i = 0; i < others.size(); ++i)
            EXPECT_EQ(others[i]->hitPoints, c.hit[i] ? 1000 - bolt : 1000) << c.what << " candidate " << i;
        int lit = 0;
        // Starts at 1 to leave out the main bolt, and tests each entry first because an unused one
        // may be null.
        for (int k = 1; k < LightningGun::kBolts; ++k)
            lit += gun->rayLight[static_cast<std::size_t>(k)] && gun->rayLight[static_cast<std::size_t>(k)]->activeSelf();
        // The second candidate is missed only when the forks are cut short. All fork bolts then go
        // dark, even the one whose target took damage.
        const bool cut = !c.hit[1];
        EXPECT_EQ(lit, cut ? 0 : 3) << c.what;
        EXPECT_TRUE(gun->rayLight[0]->activeSelf()) << "the main bolt is not affected";
    }
}

}  // namespace
