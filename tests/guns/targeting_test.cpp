/*
 * Places a single minigun at the origin of a match, puts enemies around it and checks whom it
 * picks, when it lets go and when its first hit lands. The table test calls ChooseTarget directly,
 * while the other tests run frames and let the gun fill targetToFire itself. In each test
 * StartMatch comes first, then the gun, then its enemies.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "guns/gun_field.h"
#include "guns/minigun.h"

namespace {

using engine::Vector3;

struct Foe {
    Vector3 at;
    float hitPoints;
};

struct TargetCase {
    const char* what;
    const char* mode;
    std::vector<Foe> foes;
    int expected;  // index into foes, -1 for none
};

class Targeting : public GunField {};

TEST_F(Targeting, ModesPickByDistanceOrHealthWithTiesInQueryOrderAndFallBackToTheNearest) {
    // Health is checked after the pick, and the modes differ in what a dead pick leads to. In weak
    // mode foe 0 with 0 health wins the comparison, so the choice moves on to the nearest, index 2
    // at 0.3. In nearest mode there is no second choice.
    const TargetCase cases[] = {
        {"nearest", "TargetNearest", {{{1.2f, 0}, 50}, {{0.5f, 0}, 50}, {{0, 1}, 50}}, 1},
        {"nearest tie keeps the earlier", "TargetNearest", {{{0, 0.8f}, 50}, {{0.8f, 0}, 50}}, 0},
        {"a dead nearest gives no target", "TargetNearest", {{{0.4f, 0}, 0}, {{1.2f, 0}, 50}}, -1},
        {"weakest", "TargetWeak", {{{0.4f, 0}, 90}, {{1.2f, 0}, 30}, {{0, 1}, 60}}, 1},
        {"weakest tie keeps the earlier", "TargetWeak", {{{1.2f, 0}, 30}, {{0.4f, 0}, 30}}, 0},
        {"a dead weakest falls back to the nearest", "TargetWeak", {{{1.2f, 0}, 0}, {{0.6f, 0}, 80}, {{0.3f, 0}, 90}}, 2},
        {"strongest", "TargetStrong", {{{0.4f, 0}, 90}, {{1.2f, 0}, 300}, {{0, 1}, 60}}, 1},
        {"strongest tie keeps the earlier", "TargetStrong", {{{1.2f, 0}, 300}, {{0.4f, 0}, 300}}, 0},
        {"nobody alive in strongest mode", "TargetStrong", {{{0.4f, 0}, 0}, {{1.2f, 0}, -5}}, -1},
        {"outside the search circle (range - 0.11)", "TargetNearest", {{{1.9f, 0}, 50}}, -1},
        {"an unknown mode", "TargetFirst", {{{0.4f, 0}, 50}}, -1},
    };
    for (const TargetCase& c : cases) {
        StartMatch(1);
        auto* gun = Place<Minigun>(1, {0, 0});
        std::vector<engine::GameObject*> foes;
        for (const Foe& f : c.foes) foes.push_back(AddEnemy(f.at, f.hitPoints)->gameObject());
        run().RunFrame();
        engine::GameObject* chosen = gun->ChooseTarget(c.mode);
        EXPECT_EQ(chosen, c.expected < 0 ? nullptr : foes[static_cast<std::size_t>(c.expected)]) << c.what;
        // The mode is remembered even when no target comes back, including the unknown mode.
        EXPECT_EQ(gun->nameTargetOldRotate, c.mode) << c.what;
    }
}

TEST_F(Targeting, ATargetAtExactlyRangeLessEpsilonIsKeptAndOneJustBeyondIsDroppedAtOnce) {
    StartMatch(1);
    auto* gun = Place<Minigun>(1, {0, 0});
    Enemy* foe = AddEnemy({1, 0});
    run().RunFrames(2);
    ASSERT_EQ(gun->targetToFire.get(), foe->gameObject());
    // The gun stands at the origin, so the foe's x is its distance.
    const float edge = gun->sphereGunPerLevel[0] + -gun->epsilon;
    foe->gameObject()->SetPosition({edge, 0});
    run().RunFrame();
    EXPECT_EQ(gun->targetToFire.get(), foe->gameObject()) << "the sight test is 'at most'";
    foe->gameObject()->SetPosition({edge + 0.001f, 0});
    run().RunFrame();
    EXPECT_EQ(gun->targetToFire.get(), nullptr);
    EXPECT_FALSE(gun->isFire);
}

TEST_F(Targeting, TheBarrelTurnsOntoANewTargetBeforeTheFirstShot) {
    StartMatch(1);
    auto* gun = Place<Minigun>(1, {0, 0});
    Enemy* foe = AddEnemy({0, -1.2f});  // straight behind: a half turn at 360 degrees per second
    int lockedAt = -1, firstHitAt = -1;
    // The loop ends with the first damage, or after 60 frames.
    for (int frame = 0; frame < 60 && firstHitAt < 0; ++frame) {
        run().RunFrame();
        if (gun->isFire && lockedAt < 0) lockedAt = frame;
        if (foe->hitPoints < 1000 && firstHitAt < 0) firstHitAt = frame;
    }
    ASSERT_GE(lockedAt, 0);
    // Half a second is 30 frames at 60 per second, with two frames allowed either way.
    EXPECT_GE(lockedAt, 28) << "about half a second of turning";
    EXPECT_LE(lockedAt, 32);
    // Without a hit firstHitAt stays -1, so this also fails when the gun does not shoot.
    EXPECT_GE(firstHitAt, lockedAt) << "no shot before the barrel is locked on";
    // The remainder folds the angle into -180 to 180, and fabs accepts a turn in either direction.
    EXPECT_NEAR(std::fabs(std::remainder(gun->barrel()->rotation(), 360.0f)), 180, 0.5f);
}

TEST_F(Targeting, ATunnelDropsTheTargetThroughTheCallbackTheGunRegistered) {
    StartMatch(1);
    auto* gun = Place<Minigun>(1, {0, 0});
    Enemy* foe = AddEnemy({0.3f, 0.5f});
    run().RunFrames(3);
    ASSERT_EQ(gun->targetToFire.get(), foe->gameObject());
    ASSERT_TRUE(foe->checkTargetNullCallback);
    // Called by hand with no frame in between, so the target must go inside the callback itself.
    foe->checkTargetNullCallback();
    EXPECT_EQ(gun->targetToFire.get(), nullptr);
}

}  // namespace
