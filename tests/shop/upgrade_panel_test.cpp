/*
 * Checks the gun upgrade panel's prices, labels, purchases and pause, then the effect of an
 * upgrade on placed guns, and last the enemy info board. The price tests put a level and a balance
 * into the save before Start, open the panel from the HUD, tap the buy button and read the save
 * back. The panel works on the kind held in GameData::indexChooseGun, which a kind button sets and
 * the fixture resets to 1. The test with placed guns uses another fixture and calls the panel
 * directly.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "gameplay_ui/info_board.h"
#include "guns/gun.h"
#include "guns/gun_field.h"
#include "shop/shop_match.h"

using engine::GameObject;

namespace {

// Rows are kinds from 1 and columns are the level being left, so kind 1 pays 3000 to go from level
// 2 to 3. Level 4 is the top, so the tests read its column but no purchase is made at that price.
constexpr std::array<std::array<int, 6>, 6> kPrices = {{{1000, 2000, 3000, 5000, 8000, 12000},
                                                        {3000, 5000, 8000, 8000, 8000, 8000},
                                                        {4000, 6000, 9000, 12000, 20000, 30000},
                                                        {6000, 12000, 20000, 30000, 50000, 80000},
                                                        {8000, 10000, 15000, 25000, 50000, 80000},
                                                        {10000, 20000, 35000, 60000, 120000, 200000}}};

using UpgradePanelPrices = ShopMatch;

// Every kind at every level: the price shown, the badge, and what a tap on the buy button does
// with plenty of Gcoin (one level for the price, nothing at the top).
TEST_F(UpgradePanelPrices, EveryKindAtEveryLevelShowsItsPriceAndBuysOneLevel) {
    // More than any price in the table, so a refusal for lack of Gcoin cannot occur in this test.
    constexpr int kRich = 1'000'000;
    for (int kind = 1; kind <= 6; ++kind) {
        for (int level = 0; level <= 4; ++level) {
            SCOPED_TRACE("kind " + std::to_string(kind) + " level " + std::to_string(level));
            // SetLevel adds to the saved level, so without the wipe the levels of earlier rounds
            // would pile up.
            engine::PlayerPrefs::DeleteAll();
            SetLevel(kind, level);
            engine::PlayerPrefs::SetInt("Coin", kRich);
            Start();
            OpenUpgradePanel();
            TapHud(*PanelChild("KindButtons/Kind" + std::to_string(kind)));
            EXPECT_EQ(GameData::indexChooseGun, kind);
            const int price = kPrices[static_cast<std::size_t>(kind - 1)][static_cast<std::size_t>(level)];
            EXPECT_EQ(panel().textGcoin->text, level == 4 ? "MAX" : std::to_string(price));
            EXPECT_EQ(panel().levelBadge->sprite->name, "upgrade/badge" + std::to_string(level));
            TapHud(*PanelChild("Button_UpgradeGun"));
            // Level 3 goes to 4, and level 4 stays at 4 with the balance untouched.
            EXPECT_EQ(GameData::GetLevelIndex(kind), std::min(level + 1, 4));
            EXPECT_EQ(Inventory::GetCoin(), level == 4 ? kRich : kRich - price);
            EXPECT_FALSE(ShopController::isShopOn);
        }
    }
}

// Each case is for kind 1. `bought` decides the expected level and balance, `shopOpens` whether
// the refusal leads to the shop.
struct Refusal {
    const char* what;
    int level;
    int coinBelowPrice;  // the balance is the price minus this
    bool bought;
    bool shopOpens;
};

// Gcoin never goes below 0: a short balance buys nothing and opens the shop on its Gcoin tab, the
// exact price buys down to 0, and at the top level a short balance does nothing at all.
TEST_F(UpgradePanelPrices, AnUpgradeThatCannotBePaidIsRefusedAndOpensTheShopOnTheGcoinTab) {
    // In numbers: 999 Gcoin against a price of 1000, 0 against 5000, 3000 against 3000, and at the
    // top level 8000 - 8000 = 0.
    const Refusal cases[] = {{"one short at level 0", 0, 1, false, true},
                             {"nothing at level 3", 3, 5000, false, true},
                             {"exactly the price", 2, 0, true, false},
                             {"top level, no Gcoin", 4, 8000, false, false}};
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.what);
        engine::PlayerPrefs::DeleteAll();
        SetLevel(1, c.level);
        const int balance = kPrices[0][static_cast<std::size_t>(c.level)] - c.coinBelowPrice;
        engine::PlayerPrefs::SetInt("Coin", balance);
        Start();
        OpenUpgradePanel();
        TapHud(*PanelChild("Button_UpgradeGun"));
        EXPECT_EQ(GameData::GetLevelIndex(1), c.bought ? c.level + 1 : c.level);
        EXPECT_EQ(Inventory::GetCoin(), c.bought ? 0 : balance);
        EXPECT_GE(Inventory::GetCoin(), 0);
        // The top-level case has no Gcoin and still keeps the shop shut, so reaching the maximum
        // has to count before the balance does.
        EXPECT_EQ(ShopController::isShopOn, c.shopOpens);
        if (c.shopOpens) {
            // Lets the shop finish its slide before its tabs are inspected.
            run.AdvanceSeconds(0.5);
            EXPECT_TRUE(shop().buttonShop->isBuyingGcoin) << "straight on the Gcoin tab";
            EXPECT_TRUE(shop().buttonShop->gcoinRows->activeSelf());
            EXPECT_FALSE(shop().buttonShop->itemRows->activeSelf());
            EXPECT_TRUE(UpgradePanel::IsOpen()) << "the panel waits under the shop";
        }
    }
}

TEST_F(UpgradePanelPrices, TheLastStepSwitchesToMaxAndTheSingleRedFigures) {
    SetLevel(1, 3);
    // Exactly the price of the step from level 3 to 4, the last one for kind 1.
    engine::PlayerPrefs::SetInt("Coin", 5000);
    Start();
    OpenUpgradePanel();
    // Below the top a line shows the present figure in green and the next one in red. At the top
    // there is no next figure, so a single red one remains.
    EXPECT_EQ(panel().statTexts[1]->text, "Ranger: <color=#00ff00ff>3.33</color> => <color=#ff0000ff>3.48</color>");
    TapHud(*PanelChild("Button_UpgradeGun"));
    EXPECT_EQ(panel().textGcoin->text, "MAX");
    EXPECT_EQ(panel().statTexts[0]->text, "MINIGUN");
    EXPECT_EQ(panel().statTexts[1]->text, "Ranger: <color=#ff0000ff>3.84</color>");
    EXPECT_EQ(panel().statTexts[2]->text, "Damage: <color=#ff0000ff>134.4</color>");
    EXPECT_EQ(panel().statTexts[3]->text, "Speed: <color=#ff0000ff>0.5</color>");
}

TEST_F(UpgradePanelPrices, ClosingWithTheBackKeyOrItsButtonGivesThePauseBack) {
    for (const bool byBackKey : {true, false}) {
        SCOPED_TRACE(byBackKey ? "back key" : "close button");
        // The first pass closes the panel, so the second starts again from a fresh scene. Both
        // ways of closing must end in the same state.
        Start();
        OpenUpgradePanel();
        EXPECT_EQ(scale(), 0.0f);
        if (byBackKey) {
            run.PressBack();
            run.RunFrames(2);
        } else {
            TapHud(*PanelChild("Button_CloseUpgrade"));
        }
        EXPECT_FALSE(UpgradePanel::IsOpen());
        EXPECT_EQ(scale(), 1.0f);
        EXPECT_FALSE(buttons().typePauseOld);
    }
}

// The guns already in play take a permanent level at once: damage and range of the minigun
// change, another kind's do not.
class RecomputedGuns : public GunField {};

TEST_F(RecomputedGuns, GunsInPlayTakeAPermanentLevelAtOnce) {
    StartMatch(1);
    Gun* minigun = PlaceGun(1, {0, 0, 0});
    Gun* rocket = PlaceGun(4, {1, 1, 0});
    ASSERT_NE(minigun, nullptr);
    ASSERT_NE(rocket, nullptr);
    // Where a placement puts the guns it places (this field has no buy bar to make it).
    MatchInput::instance->objectGunParent = run().engine().CreateObject("FireCreackerParent");
    // Both guns share one parent, so the rocket's unchanged table shows that the update goes by
    // kind and not by where a gun hangs.
    for (Gun* gun : {minigun, rocket}) gun->gameObject()->SetParent(MatchInput::instance->GetGunParent());
    EXPECT_FLOAT_EQ(minigun->damagePerLevel[0], 11.0f);
    EXPECT_FLOAT_EQ(minigun->sphereGunPerLevel[0], 1.86f);
    // The exact price of kind 1's first step, which is why the balance must end at 0.
    engine::PlayerPrefs::SetInt("Coin", 1000);
    GameData::indexChooseGun = 1;
    // The panel is opened and used by direct calls, with no taps.
    UpgradePanel::instance->OnOffBoardInfo(true);
    UpgradePanel::instance->BuyUpgrade();
    EXPECT_EQ(Inventory::GetCoin(), 0);
    EXPECT_FLOAT_EQ(minigun->damagePerLevel[0], 17.71f);
    EXPECT_FLOAT_EQ(minigun->sphereGunPerLevel[0], 2.14f);
    // A later entry is checked besides the first, so an update of entry 0 alone would not pass.
    EXPECT_FLOAT_EQ(minigun->damagePerLevel[4], 96.6f);
    EXPECT_FLOAT_EQ(rocket->damagePerLevel[0], 100.0f) << "another kind keeps its tables";
}

using InfoBoardTest = ShopMatch;

TEST_F(InfoBoardTest, ShowsAnEnemysFiguresAndClampsAnIndexBeyondTheList) {
    Start();
    InfoBoard::instance->ShowBoardInformation();
    EXPECT_EQ(InfoBoard::instance->statTexts[0]->text, "ROBOT SOLDIER");
    // A result of 0 from rfind with position 0 means the text starts with "Health: ". The figure
    // itself is left open.
    EXPECT_EQ(InfoBoard::instance->statTexts[1]->text.rfind("Health: ", 0), 0u);
    EXPECT_EQ(InfoBoard::instance->enemyPicture->sprite->name, "enemy/k01");
    // Starts from a valid entry and changes only the index, so nothing but the range can affect
    // the result.
    EnemyRoster beyond = GameData::GetEnemyRoster(18);
    beyond.index = 40;
    InfoBoard::instance->ShowEnemyInfo(beyond);
    // Compares the addresses of the text objects, so the chosen name must be the last element
    // itself and not one with equal text.
    EXPECT_EQ(InfoBoard::instance->chosenNameText.get(), InfoBoard::instance->enemyNameTexts.back().get());
}

TEST_F(InfoBoardTest, ItsWorldButtonDoesNotOpenItOnMapOne) {
    for (const int map : {1, 2}) {
        SCOPED_TRACE("map " + std::to_string(map));
        Start(map);
        GameObject* button = nullptr;
        // Looks for the button on both maps, so that a board staying shut on map 1 cannot be
        // explained by a missing button.
        for (GameObject* o : run.engine().Roots())
            if (o->name() == "Button_ShowInfor") button = o;
        ASSERT_NE(button, nullptr);
        buttons().PressPanelButton("Button_ShowInfor");
        EXPECT_EQ(InfoBoard::IsOpen(), map != 1);
        if (InfoBoard::IsOpen()) InfoBoard::instance->OnClickClose();
    }
}

}  // namespace
