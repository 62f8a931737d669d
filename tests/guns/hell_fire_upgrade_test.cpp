/*
 * Puts single guns through upgrades, Hell Fire charges and boosts, and checks their tables, money
 * and timing on the game clock. Most steps call the gun directly instead of tapping, then advance
 * the match, because charge, upgrade and boost progress as frames run. Three changes meet in the
 * same gun: an upgrade moves levelIndex, a boost doubles damagePerLevel in place, and a permanent
 * level from GameData rescales the tables through RefreshTables. Several tests overlap two of
 * these to show that neither spoils the other.
 */
#include <gtest/gtest.h>

#include <vector>

#include "guns/gun_field.h"
#include "guns/slow_gun.h"
#include "progress/game_data.h"

namespace {

class HellFireAndUpgrades : public GunField {
protected:
    // A gun whose Hell Fire charge is full.
    Gun* Charged(int kind) {
        Gun* gun = PlaceGun(kind, {0, 0});
        // Writes the charge directly instead of waiting for it; the boost itself is left to the
        // test.
        gun->hellFire = 100;
        return gun;
    }
};

TEST_F(HellFireAndUpgrades, HellFireDoublesEveryKindsDamageFor7Point6SecondsThenTheChargeStartsOver) {
    for (int kind = 1; kind <= 6; ++kind) {
        StartMatch(1);
        Gun* gun = Charged(kind);
        // With a charge time of 20 s one percent takes 0.2 s. The recharge after the boost can
        // then be seen to have begun while still being under 5.
        gun->timeHellfire[0] = 20;  // level 0 has no charge time of its own
        // Saved before the boost, which overwrites the table entry itself.
        const float normal = gun->damagePerLevel[0];
        gun->ChooseHellFire();
        EXPECT_TRUE(gun->isHellFiring) << kind;
        EXPECT_EQ(gun->damagePerLevel[0], 2 * normal) << kind;
        EXPECT_TRUE(gun->objectPictureHellFire->activeSelf()) << kind;
        // Nineteen gaps of 0.4 s follow the first hold, so the boost ends at 7.6 s. The two checks
        // fall at 7.55 s and 7.65 s, just either side of it.
        run().AdvanceSeconds(7.55);
        EXPECT_TRUE(gun->isHellFiring) << kind << ": 20 holds, the first at once, 0.4 s apart";
        run().AdvanceSeconds(0.1);
        EXPECT_FALSE(gun->isHellFiring) << kind;
        EXPECT_EQ(gun->damagePerLevel[0], normal) << kind;
        EXPECT_FALSE(gun->objectPictureHellFire->activeSelf()) << kind;
        EXPECT_LT(gun->hellFire, 5) << kind << ": charging again from 0";
        EXPECT_GT(gun->hellFirePercent, 0) << kind;
    }
}

TEST_F(HellFireAndUpgrades, TheSlowBeamSlowsTwiceAsMuchFromItsNextCheck) {
    StartMatch(1);
    auto* gun = dynamic_cast<SlowGun*>(Charged(2));
    AddEnemy({0.3f, 0.6f});
    // The enemy is about 0.67 units from the gun, well inside the 1.4 range of level 0, so the
    // beam comes on by itself. The boost must start while the beam is already running, or the
    // delay until its next check would not be seen.
    ASSERT_TRUE(run().RunUntil([&] { return gun->isLaser; }, 120));
    EXPECT_FLOAT_EQ(gun->damageSlow, 0.8f);
    gun->ChooseHellFire();
    EXPECT_FLOAT_EQ(gun->damageSlow, 0.8f) << "not before the next check";
    run().AdvanceSeconds(0.55);
    EXPECT_FLOAT_EQ(gun->damageSlow, 1.6f);
    engine::GameObject* beam = gun->currentBeam.get();
    EXPECT_EQ(beam->name(), "Dan Slow");
    EXPECT_EQ(beam->parent()->parent()->parent(), gun->gameObject()) << "the enemy finds the gun three levels up";
}

TEST_F(HellFireAndUpgrades, HellFireNeedsAFullChargeAndCannotBeFiredTwice) {
    StartMatch(1);
    Gun* gun = PlaceGun(1, {0, 0});
    gun->hellFire = 99;
    gun->ChooseHellFire();
    EXPECT_FALSE(gun->isHellFiring);
    gun->hellFire = 100;
    gun->ChooseHellFire();
    // The boosted value is 22. A second boost on top of it would double the entry again, to 44.
    const float boosted = gun->damagePerLevel[0];
    gun->ChooseHellFire();
    EXPECT_EQ(gun->damagePerLevel[0], boosted);
}

TEST_F(HellFireAndUpgrades, UpgradesAreRefusedWithoutMoneyAtTheTopDuringAnUpgradeOrDuringHellFire) {
    struct Case {
        const char* what;
        void (*arrange)(Gun&, GameController&);
    };
    // Each arrange step brings the gun into one state in which UpgradeGun must refuse. The first
    // leaves 119 against a price of 120, the closest amount that is still too little.
    const Case cases[] = {
        {"not enough money", [](Gun& g, GameController& c) { c.money = g.moneyUpEachLevel[0] - 1; }},
        {"at level 4", [](Gun& g, GameController&) { g.levelIndex = 4; }},
        {"during an upgrade", [](Gun& g, GameController&) { g.UpLevel(); }},
        {"during Hell Fire", [](Gun& g, GameController&) {
             g.hellFire = 100;
             g.HellFire();
         }},
    };
    for (const Case& c : cases) {
        StartMatch(1);
        Gun* gun = PlaceGun(1, {0, 0});
        c.arrange(*gun, game());
        // Read after the arrange step, because UpLevel has by then taken its price and set
        // isUpgrading.
        const int money = game().GetMoney();
        const int level = gun->levelIndex;
        const bool upgrading = gun->isUpgrading;
        gun->UpgradeGun();
        EXPECT_EQ(game().GetMoney(), money) << c.what;
        EXPECT_EQ(gun->isUpgrading, upgrading) << c.what;
        // Long enough for a wrongly accepted upgrade to finish and show in the level. In the case
        // that was already upgrading, the first upgrade ends here, hence the one level more.
        run().AdvanceSeconds(3.1);  // an upgrade of 3 s
        EXPECT_EQ(gun->levelIndex, level + (upgrading ? 1 : 0)) << c.what;
    }
}

TEST_F(HellFireAndUpgrades, TheFirstUpgradeStartsTheChargeAndALaterOneLeavesItRunning) {
    StartMatch(1);
    Gun* gun = PlaceGun(1, {0, 0});
    const int money = game().GetMoney();
    gun->UpLevel();
    // The price is taken when the upgrade starts, not when it ends.
    EXPECT_EQ(game().GetMoney(), money - 120);
    run().AdvanceSeconds(1.5);
    EXPECT_EQ(gun->upgradePercentText->text, "50%") << "100 steps of 0.03 s, each ending on time";
    EXPECT_EQ(gun->hellFirePercent, 0) << "level 0 has no charge";
    ASSERT_TRUE(run().RunUntil([&] { return gun->levelIndex == 1; }, 60 * 3));
    // The charge starts as the gun reaches level 1, so its length is measured from here.
    const double upgradedAt = run().engine().gameTime();
    EXPECT_TRUE(gun->upgradePercentText->text.empty());
    EXPECT_TRUE(gun->gunObjects[1]->activeSelf());
    EXPECT_FALSE(gun->gunObjects[0]->activeSelf());
    EXPECT_EQ(gun->priceSell, 145);
    EXPECT_EQ(gun->moneyUpLevel, 160);
    EXPECT_GT(gun->hellFirePercent, 0);
    gun->UpLevel();
    ASSERT_TRUE(run().RunUntil([&] { return gun->levelIndex == 2; }, 60 * 5));
    // At 0.2 s a percent, more than 20 takes over 4 s of charging. A charge restarted by the
    // second upgrade would be near 0 at this point.
    EXPECT_GT(gun->hellFirePercent, 20) << "the charge kept going through the second upgrade";
    ASSERT_TRUE(run().RunUntil([&] { return gun->objHellfire->activeSelf(); }, 60 * 30));
    EXPECT_EQ(gun->hellFire, 100);
    EXPECT_NEAR(run().engine().gameTime() - upgradedAt, 101 * 0.2, 0.3) << "101 steps of 20 s / 100 at level 1";
}

// One step is a hundredth of the seconds. With 0.5 s at 60 frames a second a step is 0.005 s, less
// than a third of a frame, so several steps have to end within one frame.
struct TimingCase {
    double frameTime;
    float seconds;
};

// Whatever the frame rate, the 100 steps end on time: no step's frame rounding adds to the next.
const TimingCase kTimings[] = {
    {1.0 / 60, 3}, {1.0 / 60, 4}, {1.0 / 60, 5}, {1.0 / 60, 6}, {1.0 / 60, 14},
    {1.0 / 30, 3}, {1.0 / 30, 14}, {1.0 / 144, 5}, {1.0 / 24, 4}, {1.0 / 60, 0.5f},
};

TEST_F(HellFireAndUpgrades, AnUpgradeTakesItsTemplateTimeAtAnyFrameRate) {
    for (const TimingCase& c : kTimings) {
        StartMatch(1);
        run().SetFrameTime(c.frameTime);
        Gun* gun = PlaceGun(1, {0, 0});
        // Overwrites this gun's time for level 0, and has to come before UpLevel starts the steps.
        gun->timeUpEachLevel[0] = c.seconds;
        const double start = run().engine().gameTime();
        gun->UpLevel();
        ASSERT_TRUE(run().RunUntil([&] { return gun->levelIndex == 1; }, 60 * 60));
        // One frame of tolerance, since the end can be seen only on a frame. If every step were
        // rounded up to whole frames, 3 s at 60 frames a second would take 100 * 2 frames, or 3.33
        // s.
        EXPECT_NEAR(run().engine().gameTime() - start, c.seconds, c.frameTime + 1e-6)
            << c.seconds << " s at " << 1 / c.frameTime << " frames a second";
    }
}

TEST_F(HellFireAndUpgrades, AHellFireChargeIsFullAtItsTemplateTimeAtAnyFrameRate) {
    for (const TimingCase& c : kTimings) {
        StartMatch(1);
        run().SetFrameTime(c.frameTime);
        Gun* gun = PlaceGun(1, {0, 0});
        gun->timeHellfire[0] = c.seconds;
        const double start = run().engine().gameTime();
        // Despite its name this starts the charge, not the boost.
        gun->HellFireStart();
        ASSERT_TRUE(run().RunUntil([&] { return gun->hellFire == 100; }, 60 * 60));
        EXPECT_NEAR(run().engine().gameTime() - start, c.seconds, c.frameTime + 1e-6)
            << c.seconds << " s at " << 1 / c.frameTime << " frames a second";
        ASSERT_TRUE(run().RunUntil([&] { return gun->objHellfire->activeSelf(); }, 60 * 60));
        // The marker comes with step 101, so a charge of 14 s shows it at 14.14 s.
        EXPECT_NEAR(run().engine().gameTime() - start, c.seconds * 1.01, c.frameTime + 1e-6)
            << "the ready marker one step after the 100 %";
    }
}

TEST_F(HellFireAndUpgrades, SellingDuringAnUpgradeRefundsTheCurrentLevelAndTheUpgradeCostIsLost) {
    StartMatch(1);
    Gun* gun = PlaceGun(1, {0, 0});
    const int money = game().GetMoney();
    gun->UpLevel();
    run().AdvanceSeconds(1);
    gun->SellGun();
    // Selling pays the level 0 price of 70 although 120 has just gone into level 1, so the player
    // ends 50 down.
    EXPECT_EQ(game().GetMoney(), money - 120 + 70);
    EXPECT_FALSE(gun->gameObject()->activeSelf());
    // The upgrade had 2 s left; waiting 3 s shows that it does not finish on the sold gun.
    run().AdvanceSeconds(3);
    EXPECT_EQ(gun->levelIndex, 0) << "the upgrade ended with the gun";
}

// One gun kind with its expected damage and range for levels 0 to 4, after the given number of
// permanent upgrades.
struct TableCase {
    int kind;
    int upgrades;
    std::vector<float> damage;
    std::vector<float> range;
};

TEST_F(HellFireAndUpgrades, PermanentUpgradesScaleTheTablesAtOnce) {
    // Permanent levels outlast StartMatch, so a kind's row without upgrades must come before its
    // row with one. Damage and range scale separately: kind 1 goes from 11 to 17.71 (times 1.61)
    // and from 1.86 to 2.14 (times 1.15), rounded to the hundredth.
    const TableCase cases[] = {
        {1, 0, {11, 22, 34, 46, 60}, {1.86f, 2.0f, 2.2f, 2.3f, 2.4f}},
        {1, 1, {17.71f, 35.42f, 54.74f, 74.06f, 96.6f}, {2.14f, 2.3f, 2.53f, 2.64f, 2.76f}},
        {2, 0, {0.8f, 0.9f, 1.2f, 1.5f, 1.8f}, {1.4f, 1.45f, 1.5f, 1.55f, 1.6f}},
        {2, 1, {1.23f, 1.39f, 1.85f, 2.31f, 2.77f}, {1.54f, 1.6f, 1.65f, 1.7f, 1.76f}},
        {4, 1, {151.2f, 272.16f, 547.34f, 1072.01f, 2128.9f}, {2.81f, 3.02f, 3.56f, 3.89f, 4.1f}},
    };
    for (const TableCase& c : cases) {
        StartMatch(1);
        Gun* gun = PlaceGun(c.kind, {0, 0});
        // Added after the gun is placed, so the new numbers have to come from RefreshTables and
        // not from the gun's start.
        for (int i = 0; i < c.upgrades; ++i) GameData::AddGunLevel(c.kind);
        dynamic_cast<FollowsPermanentLevels*>(gun)->RefreshTables();
        for (std::size_t i = 0; i < kGunLevels; ++i) {
            EXPECT_FLOAT_EQ(gun->damagePerLevel[i], c.damage[i]) << "kind " << c.kind << " level " << i;
            EXPECT_FLOAT_EQ(gun->sphereGunPerLevel[i], c.range[i]) << "kind " << c.kind << " level " << i;
        }
        EXPECT_FLOAT_EQ(gun->sphereFire->localScale().x, c.range[0]) << "the ring follows at once";
    }
}

TEST_F(HellFireAndUpgrades, APermanentUpgradeDuringHellFireKeepsTheBoostAndLeavesFullDamageAfterIt) {
    StartMatch(1);
    Gun* gun = PlaceGun(1, {0, 0});
    gun->hellFire = 100;
    gun->HellFire();
    EXPECT_EQ(gun->damagePerLevel[0], 22);
    GameData::AddGunLevel(1);
    // The refresh must scale the normal damage and then double it again. Were the boost lost here,
    // halving at its end would leave about 8.86 instead of 17.71.
    dynamic_cast<FollowsPermanentLevels*>(gun)->RefreshTables();
    EXPECT_FLOAT_EQ(gun->damagePerLevel[0], 2 * 17.71f);
    run().AdvanceSeconds(8);
    EXPECT_FALSE(gun->isHellFiring);
    EXPECT_FLOAT_EQ(gun->damagePerLevel[0], 17.71f) << "not half damage after the boost";
}

}  // namespace
