/*
 * Checks the shop panel in a running match: buying items, the short-balance hint, the slide, and
 * who owns the pause while panels lie over each other. Most tests start a match, open the shop by
 * a button or by OnOffShop, let half a second pass for the slide, then compare labels, stock and
 * balance. Pause ownership is read from typePauseOld and its effect from the engine's time scale,
 * 0 for frozen and 1 for running. The last fixture swaps in a store that asks before it sells.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "gameplay_ui/info_board.h"
#include "shop/purchase_confirm_panel.h"
#include "shop/shop_item_row.h"
#include "shop/shop_match.h"

using engine::GameObject;

namespace {

// Item n is at index n - 1, so item 3 costs 800. The prices are written out here so that a change
// in the game's content shows up as a failure.
constexpr std::array<int, 8> kItemPrices = {300, 500, 800, 1200, 2000, 3000, 12000, 10000};

using ShopPanel = ShopMatch;

// For example, item 2 costs 500 and a shortBy of -700 gives a balance of 1200, which leaves 700
// after the purchase.
struct ItemCase {
    int item;        // 1..8
    int shortBy;     // the balance is the price minus this (negative: more than the price)
    bool bought;
};

// The price charged is the item's, whatever the row shows; exactly the price buys down to 0;
// short of it nothing changes and the Gcoin tab's hint flashes.
TEST_F(ShopPanel, ItemsAreBoughtOneAtATimeForTheirPriceAndRefusedWhenShort) {
    // Item 3 is refused at 799 Gcoin, one short of 800, and item 5 with nothing at all.
    const ItemCase cases[] = {{1, 0, true}, {2, -700, true}, {3, 1, false}, {4, 0, true},
                              {5, 2000, false}, {6, 0, true}, {7, 1, false}, {8, 0, true}};
    for (const ItemCase& c : cases) {
        SCOPED_TRACE("item " + std::to_string(c.item));
        // Wipes the balance and stock that the previous case left in the shared save.
        engine::PlayerPrefs::DeleteAll();
        const int price = kItemPrices[static_cast<std::size_t>(c.item - 1)];
        const int balance = price - c.shortBy;
        engine::PlayerPrefs::SetInt("Coin", balance);
        Start();
        buttons().PressPanelButton(buttons().panelButtons.ButtonShop_);
        run.AdvanceSeconds(0.5);
        ASSERT_TRUE(ShopController::isShopOn);
        const std::string row = "ItemRows/ShopItem" + std::to_string(c.item);
        // The enum counts from 0 and the row names from 1: "ShopItem3" goes with value 2.
        const auto item = static_cast<ItemButtons>(c.item - 1);
        const int stock = Inventory::GetNumberItem(item);  // the map's gift may be there already
        EXPECT_EQ(shop().objShop->Find(row + "/Buy/Cost")->GetComponent<engine::Text>()->text, std::to_string(price));
        TapShop(row + "/Buy");
        EXPECT_EQ(Inventory::GetNumberItem(item), stock + (c.bought ? 1 : 0));
        EXPECT_EQ(Inventory::GetCoin(), c.bought ? balance - price : balance);
        EXPECT_EQ(shop().textGcoin->text, std::to_string(Inventory::GetCoin()));
        EXPECT_EQ(shop().objShop->Find(row)->GetComponent<ShopItemRow>()->txtCount->text, "x" + std::to_string(Inventory::GetNumberItem(item)));
    }
}

TEST_F(ShopPanel, TheShortBalanceHintFlashesOverTheGcoinTabAndGoes) {
    Start();
    shop().OnOffShop(true);
    run.AdvanceSeconds(0.5);
    GameObject* hint = shop().objShop->Find("FlickerGcoinTab");
    // Called directly because TapShop would let half a second pass and the flash would be over
    // before the check. The fresh save holds no Gcoin, so the purchase is sure to be refused.
    shop().objShop->Find("ItemRows/ShopItem8")->GetComponent<ShopItemRow>()->BuyItem();
    EXPECT_TRUE(hint->activeSelf());
    run.RunFrames(30);
    EXPECT_FALSE(hint->activeSelf()) << "up to 0.56 and back down to 0 in about a dozen frames";
}

// The owners are the names expected in typePauseOld, and the scales are the engine's time scale.
struct PauseCase {
    const char* what;
    void (*open)(ShopMatch&);
    const char* ownerWhileOpen;
    float scaleWhileOpen;
    const char* ownerAfter;  // nullptr: none
    float scaleAfter;
};

void OpenShopFromHud(ShopMatch& t) { t.buttons().PressPanelButton(t.buttons().panelButtons.ButtonShop_); }
// The settings take the pause first, so the shop opens over a match that is already frozen under
// another name.
void OpenShopOverSettings(ShopMatch& t) {
    t.buttons().ButtonSetting();
    OpenShopFromHud(t);
}
// Goes the way of a refused upgrade, where BuyUpgrade itself opens the shop.
void OpenShopFromUpgradePanel(ShopMatch& t) {
    t.buttons().ButtonUpgrade();
    UpgradePanel::instance->BuyUpgrade();  // a fresh save cannot pay
}

// One pause owner at a time: the shop pauses a running match under its name and gives the
// pause back; over another owner's pause it neither takes nor releases it; switching tabs while
// paused changes nothing.
TEST_F(ShopPanel, ThePauseOwnerAcrossShopUpgradePanelAndSettings) {
    const PauseCase cases[] = {
        {"shop from the HUD", &OpenShopFromHud, "ChoseShop", 0, nullptr, 1},
        {"shop over the settings", &OpenShopOverSettings, "buttonSetting", 0, "buttonSetting", 0},
        {"shop from the upgrade panel", &OpenShopFromUpgradePanel, "buttonPause", 0, "buttonPause", 0},
    };
    for (const PauseCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The settings case ends with the match still paused, so each case reloads the scene to
        // begin from a running one.
        Start();
        c.open(*this);
        run.AdvanceSeconds(0.5);
        ASSERT_TRUE(ShopController::isShopOn);
        // An empty optional means nobody holds the pause. It is mapped to "" so both outcomes
        // compare as strings.
        EXPECT_EQ(buttons().typePauseOld.value_or(""), c.ownerWhileOpen);
        EXPECT_EQ(scale(), c.scaleWhileOpen);
        TapShop("TabGcoin");
        EXPECT_TRUE(shop().buttonShop->isBuyingGcoin);
        TapShop("TabItem");
        EXPECT_FALSE(shop().buttonShop->isBuyingGcoin);
        EXPECT_EQ(scale(), c.scaleWhileOpen) << "tabs switch while paused";
        TapShop("Button_CloseShop");
        EXPECT_FALSE(ShopController::isShopOn);
        EXPECT_EQ(buttons().typePauseOld.value_or(""), c.ownerAfter ? c.ownerAfter : "");
        EXPECT_EQ(scale(), c.scaleAfter);
    }
}

TEST_F(ShopPanel, TheInfoBoardOverTheSettingsNeitherTakesNorReleasesThePause) {
    Start();
    buttons().ButtonSetting();
    InfoBoard::instance->ShowBoardInformation();
    EXPECT_EQ(buttons().typePauseOld, "buttonSetting");
    InfoBoard::instance->OnClickClose();
    EXPECT_EQ(buttons().typePauseOld, "buttonSetting");
    EXPECT_EQ(scale(), 0.0f);
    // The second call closes the settings again and releases their pause, so the board now opens
    // over a running match.
    buttons().ButtonSetting();
    InfoBoard::instance->ShowBoardInformation();
    EXPECT_EQ(buttons().typePauseOld, InfoBoard::typePause) << "over a running match it takes the pause";
    InfoBoard::instance->OnClickClose();
    EXPECT_FALSE(buttons().typePauseOld);
    EXPECT_EQ(scale(), 1.0f);
}

TEST_F(ShopPanel, ThePanelSlidesInAndOutInRealTimeOverTheFrozenMatch) {
    Start();
    ShopController& s = shop();
    s.OnOffShop(true);
    EXPECT_EQ(scale(), 0.0f);
    // The time scale is already 0 here, so any movement shows that the slide does not depend on
    // match time.
    run.AdvanceSeconds(s.speedMove / 2);
    const float halfway = s.objShop->localPosition().y;
    // The margin of 0.5 at both ends rules out a panel that has not left yet or has jumped to its
    // goal.
    EXPECT_GT(halfway, s.closedPosition.y + 0.5f);
    EXPECT_LT(halfway, s.openPosition.y - 0.5f);
    // Half the slide time would be enough. The surplus checks that the panel stops at its open
    // position and does not overshoot.
    run.AdvanceSeconds(s.speedMove);
    EXPECT_NEAR(s.objShop->localPosition().y, s.openPosition.y, 1e-4f);
    s.OnOffShop(false);
    EXPECT_TRUE(s.IsSliding());
    run.AdvanceSeconds(s.speedMove + 0.05);
    EXPECT_NEAR(s.objShop->localPosition().y, s.closedPosition.y, 1e-4f);
    EXPECT_EQ(scale(), 1.0f);
}

TEST_F(ShopPanel, ASecondTapWhileThePanelSlidesDoesNothing) {
    Start();
    shop().OnOffShop(true);
    // One frame leaves the slide under way, which is the state in which the next call must be
    // ignored.
    run.RunFrame();
    ASSERT_TRUE(shop().IsSliding());
    shop().OnOffShop(false);
    EXPECT_TRUE(ShopController::isShopOn);
    EXPECT_EQ(buttons().typePauseOld, "ChoseShop");
}

}  // namespace

namespace {

class AskedPurchase : public ShopMatch {
protected:
    void SetUp() override {
        // The base set-up comes first because it installs the prefs, the scene builder and an
        // approving store, and the lines below replace that store.
        ShopMatch::SetUp();
        store = std::make_shared<engine::LocalPurchaseService>(engine::PurchaseAnswer::Ask, std::nullopt);
        // The panel is looked up when the question comes, not here: no scene is loaded yet, and
        // each Start builds a new one. The callback carries the player's yes or no back to the
        // store.
        store->SetAsker([](const std::string& id, std::function<void(bool)> answer) {
            PurchaseConfirmPanel::instance->Ask(id, std::move(answer));
        });
        Purchaser::UseService(store);
    }
};

// In the window the store asks the player: the panel names the product and its price; BUY grants
// it, CANCEL grants nothing; either way the panel goes.
TEST_F(AskedPurchase, TheConfirmationPanelBuysOrCancels) {
    // Cancel has to come first. The save is not wiped between the passes, so the 10000 Gcoin from
    // buying would break the expected 0.
    for (const bool buy : {false, true}) {
        SCOPED_TRACE(buy ? "buy" : "cancel");
        Start();
        shop().OnOffShop(true);
        run.AdvanceSeconds(0.5);
        TapShop("TabGcoin");
        TapShop("GcoinRows/roadguard.gcoin.small/Buy");
        ASSERT_TRUE(PurchaseConfirmPanel::IsOpen());
        EXPECT_EQ(PurchaseConfirmPanel::instance->question->text, "Buy Gcoin pack for $0.99?");
        GameObject* answer = PurchaseConfirmPanel::instance->gameObject()->Find(buy ? "Buy" : "Cancel");
        // Uses TapOn because TapShop looks objects up under the shop panel, and this one belongs
        // to the confirmation panel.
        TapOn(*answer, *CanvasCamera());
        EXPECT_FALSE(PurchaseConfirmPanel::IsOpen());
        EXPECT_EQ(Inventory::GetCoin(), buy ? 10000 : 0);
        EXPECT_EQ(shop().textGcoin->text, std::to_string(Inventory::GetCoin()));
    }
}

}  // namespace
