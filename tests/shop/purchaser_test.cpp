/*
 * Runs purchases through a Purchaser and checks what ends up in the player's save. Begin chains a
 * local store with a scripted answer, a watching wrapper, the Purchaser and a headless engine. A
 * test then buys, steps frames so the store's answer can arrive, and reads Inventory, PlayerPrefs
 * or lastFailure. The prefs and the purchase service are shared static state, so the fixture
 * installs them around each test. The catalogue test at the end needs no engine and only loads
 * JSON from a temporary directory.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "platform/headless/headless_runner.h"
#include "platform/local_purchase_service.h"
#include "platform/memory_settings_store.h"
#include "platform/player_prefs.h"
#include "platform/temp_dir.h"
#include "progress/inventory.h"
#include "scenes/content_error.h"
#include "scenes/product_catalogue.h"
#include "shop/purchase_fixture.h"
#include "shop/purchaser.h"

namespace {

using engine::PlayerPrefs;
using engine::PurchaseAnswer;

class PurchaserTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::Use(std::make_shared<engine::MemorySettingsStore>()); }
    void TearDown() override {
        // The engine goes before the service and the prefs are withdrawn, so objects that die with
        // it can still reach both.
        runner.reset();
        Purchaser::UseService(nullptr);
        PlayerPrefs::Use(nullptr);
    }
    // A Purchaser over a local store answering `answer`, initialised.
    Purchaser& Begin(PurchaseAnswer answer, std::vector<Product> catalogue = TestCatalogue()) {
        local = std::make_shared<engine::LocalPurchaseService>(answer, std::nullopt);
        // The wrapper gives tests the onDelivered hook, while `local` stays at hand for Pending
        // and FindProduct.
        watched = std::make_shared<WatchedStore>(local);
        Purchaser::UseService(watched);
        // Assigning the new runner directly would construct it while the old one still existed.
        runner.reset();  // one engine at a time
        runner = std::make_unique<engine::HeadlessRunner>();
        Purchaser& p = Purchaser::Ensure(runner->engine(), catalogue);
        // These frames let the store answer its set-up. Without them BuyProduct fails with "not
        // initialized".
        runner->RunFrames(2);
        return p;
    }
    std::shared_ptr<engine::LocalPurchaseService> local;
    std::shared_ptr<WatchedStore> watched;
    std::unique_ptr<engine::HeadlessRunner> runner;
};

// `failure` is the text lastFailure must return, empty for a purchase that went through.
struct AnswerCase {
    PurchaseAnswer answer;
    int gcoin;
    int completions;
    const char* failure;
};

TEST_F(PurchaserTest, OnlyAnApprovedPurchaseIsGrantedAndRunsItsCompletionOnce) {
    const AnswerCase cases[] = {{PurchaseAnswer::Approve, 100, 1, ""},
                                {PurchaseAnswer::Decline, 0, 0, "UserCancelled"},
                                {PurchaseAnswer::Fail, 0, 0, "PaymentDeclined"}};
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.failure);
        // SetUp runs once for the whole loop, so the 100 Gcoin of the approved case would
        // otherwise still be there when the declined case expects 0.
        PlayerPrefs::DeleteAll();
        Purchaser& p = Begin(c.answer);
        int completions = 0;
        p.BuyProduct("test.pack", [&] { ++completions; });
        runner->RunFrames(3);
        EXPECT_EQ(Inventory::GetCoin(), c.gcoin);
        EXPECT_EQ(completions, c.completions);
        EXPECT_EQ(p.lastFailure(), c.failure);
        // Refused purchases must leave the store's queue as empty as granted ones do.
        EXPECT_TRUE(local->Pending().empty());
    }
}

// The store's retry: the same transaction delivered again grants nothing and runs nothing.
TEST_F(PurchaserTest, ACompletionArrivingTwiceGrantsOnce) {
    Purchaser& p = Begin(PurchaseAnswer::Approve);
    int completions = 0;
    p.BuyProduct("test.pack", [&] { ++completions; });
    engine::StoreTransaction seen;
    // The hook can be set after BuyProduct because the delivery comes during the frames below. It
    // copies the transaction so the test can replay it.
    watched->onDelivered = [&](const engine::StoreTransaction& t) { seen = t; };
    runner->RunFrames(2);
    ASSERT_FALSE(seen.transactionId.empty());
    // The frames have already granted the pack once, so these calls are the second and third
    // delivery of one id. The balance must stay at 100, not reach 300.
    p.ProcessPurchase(seen);
    p.ProcessPurchase(seen);
    EXPECT_EQ(Inventory::GetCoin(), 100);
    EXPECT_EQ(completions, 1);
    // The grant leaves a record in the prefs, keyed by the transaction id and holding the product
    // id.
    EXPECT_EQ(PlayerPrefs::GetString(std::string(Purchaser::kRecordPrefix) + seen.transactionId), "test.pack");
}

TEST_F(PurchaserTest, BeforeInitialisationNothingIsBought) {
    local = std::make_shared<engine::LocalPurchaseService>(PurchaseAnswer::Approve, std::nullopt);
    Purchaser::UseService(local);
    // Begin is not used here because it runs two frames after Ensure, and this test needs the
    // moment before the first one.
    runner = std::make_unique<engine::HeadlessRunner>();
    Purchaser& p = Purchaser::Ensure(runner->engine(), TestCatalogue());
    p.BuyProduct("test.pack", [] {});  // the store has not answered its set-up yet
    // Set-up can finish during these frames. The refused purchase must not be carried out late.
    runner->RunFrames(3);
    EXPECT_EQ(p.lastFailure(), "not initialized");
    EXPECT_EQ(Inventory::GetCoin(), 0);
}

struct PriceCase {
    const char* what;
    std::string storePrice;
    const char* id;
    const char* shown;
};

// A price the store cannot show reads as the catalogue's, "$0.99" for a product it does not list.
TEST_F(PurchaserTest, AnUnshowablePriceReadsAsTheCataloguesDisplayPrice) {
    Purchaser& p = Begin(PurchaseAnswer::Approve);
    // The bytes FF FE can never occur in valid UTF-8, so the third row must fall back to the
    // catalogue's $1.99.
    const PriceCase cases[] = {{"the store's text", "$0.99", "test.pack", "$0.99"},
                               {"empty", "", "test.pack", "$0.99"},
                               {"not UTF-8", "\xff\xfe", "test.noads", "$1.99"},
                               {"not in the catalogue", "", "test.unknown", "$0.99"}};
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(c.what);
        const engine::StoreProduct* product = local->FindProduct(c.id);
        // FindProduct returns a pointer to const, so the cast is what lets the test rewrite the
        // store's own listing. The unknown id yields null and goes straight to GetCost.
        if (product) const_cast<engine::StoreProduct*>(product)->localizedPrice = c.storePrice;
        EXPECT_EQ(p.GetCost(c.id), c.shown);
    }
}

TEST_F(PurchaserTest, GrantsByKindAndRestoreGivesBackAdRemovalOnly) {
    std::vector<Product> catalogue = TestCatalogue();
    catalogue.push_back({"test.items", "Items", ProductKind::Item, 50, 0, 2.99f});
    catalogue.push_back({"test.starter", "Starter", ProductKind::Starterpack, 20000, 1, 2.99f});
    Purchaser& p = Begin(PurchaseAnswer::Approve, catalogue);
    // A starting value other than 0 shows both an overwrite and an addition, should the item pack
    // touch a seventh item.
    PlayerPrefs::SetInt("item7", 3);
    for (const char* id : {"test.items", "test.starter", "test.noads"}) {
        p.BuyProduct(id, [] {});
        runner->RunFrames(2);
    }
    // The pack's value of 50 goes to each of item1 to item6 and is not shared out among them.
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(PlayerPrefs::GetInt("item" + std::to_string(i)), 50) << i;
    EXPECT_EQ(PlayerPrefs::GetInt("item7"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("item8"), 0);
    // The whole balance comes from the starter pack. The items and the ad removal add no Gcoin.
    EXPECT_EQ(Inventory::GetCoin(), 20000);
    EXPECT_EQ(PlayerPrefs::GetInt("BuyStarterPack"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("RemoveAds"), 1);

    PlayerPrefs::DeleteAll();  // a new install on the same store account
    p.RestorePurchases();
    runner->RunFrames(2);
    // The wipe cleared both flags, so the ones read here and on the next line come from the
    // restore.
    EXPECT_EQ(PlayerPrefs::GetInt("RemoveAds"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("BuyStarterPack"), 1);
    EXPECT_EQ(Inventory::GetCoin(), 0) << "restoring gives no Gcoin";
    EXPECT_EQ(PlayerPrefs::GetInt("item1"), 0) << "consumables are not restored";
}

TEST(ProductCatalogue, BadContentNamesTheFileAndTheField) {
    TempDir dir;
    const auto file = dir / "products.json";
    {
        // The inner block closes the stream, which puts the text on disk before the loader opens
        // the file.
        std::ofstream out(file);
        out << R"({"products": [{"id": "a", "title": "A", "kind": "Gems", "value": 1, "price": 0.99},
                               {"id": "a", "title": "B", "kind": "Coin", "value": -1, "price": 0}]})";
    }
    // One exception must carry all three messages, so the loader has to go on past the first bad
    // field and the first bad product.
    try {
        LoadProductCatalogue(file);
        FAIL() << "no error";
    } catch (const ContentError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("products.json: $.products[0].kind: \"Gems\" is not Coin, Item, RemoveAds or Starterpack"), std::string::npos) << message;
        EXPECT_NE(message.find("$.products[1].value: must not be negative"), std::string::npos) << message;
        EXPECT_NE(message.find("$.products[1].price: must be above 0"), std::string::npos) << message;
    }
    // A missing file gives an empty catalogue. An exception here would fail the test, as the call
    // is outside the try block.
    EXPECT_FALSE(LoadProductCatalogue(dir / "missing.json").size());
}

}  // namespace
