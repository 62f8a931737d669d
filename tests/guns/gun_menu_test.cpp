/*
 * Plays a match with one gun at a time and compares what the real gun menu shows with that gun's
 * state. A gun is selected either by calling its press handler through Select or by a tap at its
 * pixel through the map camera. The menu then needs frames before its labels, its slide or a
 * pressed button take effect, so the tests run the match between an action and its check.
 */
#include <gtest/gtest.h>

#include <string>

#include "guns/gun_field.h"
#include "guns/gun_menu.h"
#include "progress/game_data.h"

namespace {

using engine::Vector3;

class GunMenuTest : public GunField {
protected:
    // Looked up on every call, so a test that starts several matches reads the current menu and
    // not one kept from an earlier match.
    GunMenu& menu() { return *GunMenu::instance; }
    // Selects the gun as a tap does and lets the menu take its first feed.
    void Select(Gun* gun) {
        gun->OnMouseDown();
        run().RunFrame();
    }
    // The menu has a camera of its own, so Screen(), which goes through the map camera, would give
    // the wrong pixel. The position is read at the moment of the call: for a menu still sliding,
    // the pixel is right for that frame.
    Vector3 MenuScreen(const std::string& button) {
        return menu().cameraButton->WorldToScreenPoint(menu().menuButton->Find(button)->position());
    }
};

TEST_F(GunMenuTest, LabelsShowTheSelectedGun) {
    struct Case {
        const char* what;
        int kind, level;
        const char *upgrade, *damage, *damageUp, *pause, *pauseUp;
    };
    // Levels count from 0 to 4. At level 1 the minigun shows entries 1 and 2 of its damage table,
    // 22 and 34. At level 4 there is no next entry, so the rocket gun shows 1408 and 2.2s in both
    // columns.
    const Case cases[] = {
        {"minigun level 1", 1, 1, "Up Level 160$", "22", "34", "0.9s", "0.8s"},
        {"rocket gun at the top", 4, 4, "Level Max", "1408", "1408", "2.2s", "2.2s"},
        {"laser: beams pause 0.05 s", 3, 0, "Up Level 220$", "6", "11", "0.05s", "0.05s"},
        {"slow gun", 2, 2, "Up Level 300$", "1.2", "1.5", "0.05s", "0.05s"},
    };
    for (const Case& c : cases) {
        StartMatch(1);
        Gun* gun = PlaceGun(c.kind, {0, 0});
        gun->levelIndex = c.level;
        // The level is set by hand, without an upgrade, so both prices have to be copied from the
        // same table row. Otherwise the gun would keep the prices it was placed with.
        gun->priceSell = gun->priceSellEachLevel[static_cast<std::size_t>(c.level)];
        gun->moneyUpLevel = gun->moneyUpEachLevel[static_cast<std::size_t>(c.level)];
        Select(gun);
        EXPECT_EQ(menu().textName->text, gun->name) << c.what;
        EXPECT_EQ(menu().textPriceSell->text, "Sell " + std::to_string(gun->priceSell) + "$") << c.what;
        EXPECT_EQ(menu().textUpgrade->text, c.upgrade) << c.what;
        EXPECT_EQ(menu().textDamageNumber->text, c.damage) << c.what;
        EXPECT_EQ(menu().textDamageUpNumber->text, c.damageUp) << c.what;
        EXPECT_EQ(menu().textSpeedFireNumber->text, c.pause) << c.what;
        EXPECT_EQ(menu().textSpeedFireNumberUp->text, c.pauseUp) << c.what;
        EXPECT_EQ(menu().textMultiplierDamageHellfire->text, "Damage * 2") << c.what;
        EXPECT_EQ(menu().textTargetNearest->color, menu().colorTextChosen) << c.what << ": the gun's mode";
        EXPECT_EQ(menu().textTargetWeak->color, menu().colorText) << c.what;
    }
}

TEST_F(GunMenuTest, DamageIsShownToTheHundredthAfterAPermanentUpgrade) {
    // The permanent level is added before the match, so the gun starts with scaled tables: 11 *
    // 1.61 = 17.71 now and 22 * 1.61 = 35.42 after the next upgrade.
    GameData::AddGunLevel(1);
    StartMatch(1);
    Select(PlaceGun(1, {0, 0}));
    EXPECT_EQ(menu().textDamageNumber->text, "17.71");
    EXPECT_EQ(menu().textDamageUpNumber->text, "35.42");
}

TEST_F(GunMenuTest, TheHellFireMarkerShowsAtAFullChargeOnly) {
    struct Case {
        int charge;
        bool active, marker;
        const char* label;
    };
    // The marker needs a full charge and no boost running: 99 is one short, and the last case has
    // 100 but is already firing.
    const Case cases[] = {{99, false, false, "Hell Fire 99%"}, {100, false, true, "Hell Fire 100%"},
                          {100, true, false, "Hell Fire 100%"}};
    for (const Case& c : cases) {
        StartMatch(1);
        Gun* gun = PlaceGun(1, {0, 0});
        gun->hellFire = c.charge;
        // Fired before the gun is selected, so the menu's first feed already sees the boost.
        if (c.active) gun->HellFire();
        Select(gun);
        EXPECT_EQ(menu().obj_picHellfireItem6->activeSelf(), c.marker) << c.charge << " " << c.active;
        EXPECT_EQ(menu().textHellFire->text, c.label);
        EXPECT_EQ(menu().textHellFire->color, c.marker ? menu().colorTextChosen : menu().colorText);
        EXPECT_EQ(menu().obj_ScaleHellfire->activeSelf(), c.active) << "the bar of the boost's time left";
        EXPECT_EQ(menu().textUpgrade->color, c.active ? menu().colorText : menu().colorTextChosen)
            << "no upgrade during Hell Fire";
    }
}

TEST_F(GunMenuTest, TappingTheGunOpensTheMenuAndItsButtonsWorkOnceItHasSlidIn) {
    StartMatch(1);
    Gun* gun = PlaceGun(1, {0, 0});
    gun->StopUpdateParameter();
    run().Tap(Screen({0, 0}));
    run().RunFrames(2);
    EXPECT_TRUE(gun->isChosen);
    EXPECT_TRUE(gun->sphereFire->activeSelf());
    // Past this height the menu can be seen but has not arrived, which is the moment an early tap
    // has to be ignored.
    ASSERT_TRUE(run().RunUntil([&] { return menu().menuButton->position().y > -2.6f; }, 60)) << "sliding into view";
    EXPECT_FALSE(menu().IsOpen(0.01f));
    run().Tap(MenuScreen("ButtonSell"));
    run().RunFrames(2);
    EXPECT_TRUE(gun->gameObject()->activeSelf()) << "the sell button waits for the menu to stand open";
    ASSERT_TRUE(run().RunUntil([&] { return menu().IsOpen(0.01f); }, 120));
    run().Tap(MenuScreen("ButtonTargetStrong"));
    run().RunFrames(2);
    EXPECT_EQ(gun->nameTargetOldRotate, "TargetStrong");
    EXPECT_EQ(menu().textTargetStrongest->color, menu().colorTextChosen);
    // Read just before the sale, so the difference is the sale alone: 70 for a minigun at level 0.
    const int money = game().GetMoney();
    run().Tap(MenuScreen("ButtonSell"));
    run().RunFrames(2);
    EXPECT_FALSE(gun->gameObject()->activeSelf());
    EXPECT_EQ(game().GetMoney(), money + 70);
    // Despite its name, posMenuButtonEnable marks the place of the hidden menu. The comparison is
    // exact, so the slide must end on the marker and not merely near it.
    ASSERT_TRUE(run().RunUntil([&] { return menu().menuButton->position() == menu().posMenuButtonEnable->position(); },
                               120))
        << "the menu slides away";
}

TEST_F(GunMenuTest, ATapOnEmptyGroundDeselectsAndClosesTheMenu) {
    StartMatch(1);
    Gun* gun = PlaceGun(1, {0, 0});
    gun->StopUpdateParameter();
    run().Tap(Screen({0, 0}));
    ASSERT_TRUE(run().RunUntil([&] { return menu().IsOpen(0.01f); }, 120));
    // The gun stands at the origin and this point is about 2.8 units away, so the tap misses it.
    run().Tap(Screen({2, 2}));
    run().RunFrames(2);
    EXPECT_FALSE(gun->isChosen);
    EXPECT_FALSE(gun->sphereFire->activeSelf());
    run().RunFrames(60);
    EXPECT_FALSE(menu().IsOpen(0.01f));
}

}  // namespace
