/*
 * Types gift codes into the popup and checks which ones pay, what they pay and what the save
 * remembers. The fixture routes the static onGiftCodeDone callback through
 * GiftCodeList::CoinReward into Inventory, so a paid entry shows up as a change in Gcoin. Open
 * builds a fresh engine around a given list, while the SQLite store stays in place for the whole
 * test; a second Open therefore acts like a restart on the same save. The last test checks the
 * reward parser alone, without an engine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/headless/headless_runner.h"
#include "platform/player_prefs.h"
#include "platform/remote_config_service.h"
#include "platform/sqlite_settings_store.h"
#include "platform/temp_dir.h"
#include "progress/inventory.h"
#include "rewards/gift_code_list.h"
#include "rewards/gift_codes.h"
#include "rewards/remote_config.h"

namespace {

using Result = GiftCodes::Result;
using engine::PlayerPrefs;

// The popup on a save in SQLite, with a remote list and the menu's payment of coin rewards.
class GiftCodePopup : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::Use(engine::SqliteSettingsStore::Open(dir / "roadguard.db"));
        engine::RemoteConfigService::Use(nullptr);
        GiftCodes::onGiftCodeDone = [](const std::string& entry) { Inventory::AddCoin(GiftCodeList::CoinReward(entry)); };
    }
    // The engine goes first, so the popup is gone before the callback and the store it works with
    // are taken away.
    void TearDown() override {
        runner.reset();
        GiftCodes::onGiftCodeDone = nullptr;
        PlayerPrefs::Use(nullptr);
    }

    void Open(const std::string& list) {
        // Without this reset the new runner would be built while the old one is still alive. It
        // also leaves popup dangling until the new component is assigned below.
        runner.reset();
        runner = std::make_unique<engine::HeadlessRunner>();
        runner->engine().CreateObject("RemoveConfigSetting")->AddComponent<RemoteConfig>()->giftCodeListDefault = list;
        popup = runner->engine().CreateObject("GiftCodeManager")->AddComponent<GiftCodes>();
        runner->RunFrames(3);
    }
    // Types the code, confirms it and says what came of it and the Gcoin it paid.
    std::pair<Result, int> Redeem(const std::string& code) {
        // A paid code hides the popup, so the next code has to bring it back first.
        if (!popup->gameObject()->activeSelf()) popup->gameObject()->SetActive(true);
        // Measuring the difference keeps each row's expected pay independent of what earlier rows
        // paid.
        const int before = Inventory::GetCoin();
        popup->OnInputChanged(code);
        const Result result = popup->OnButtonConfirmClick();
        return {result, Inventory::GetCoin() - before};
    }

    TempDir dir;
    std::unique_ptr<engine::HeadlessRunner> runner;
    GiftCodes* popup = nullptr;
};

TEST_F(GiftCodePopup, CodesPayTheirCoinRewardsOncePerDevice) {
    // The list is deliberately untidy: a carriage return after the first entry, a space before a
    // reward and empty entries at the end.
    Open("A-coin+100\r;B-coin+200-coin+50;ITEM-item1+5-gem+9;SPACE -coin+7;;");
    struct Case {
        std::string code;
        Result result;
        int paid;
    };
    // The rows run in order on one save, so the second "A" is used only because the first one
    // paid. "B" adds up two rewards, 200 + 50 = 250.
    const Case cases[] = {
        {"A", Result::paid, 100},
        {"A", Result::used, 0},
        {"  B\t", Result::paid, 250},  // spaces round a code are taken off
        {"b", Result::unknown, 0},     // letter case counts
        {"ITEM", Result::paid, 0},     // a valid code whose rewards are not coins
        {"ITEM", Result::used, 0},
        {"C", Result::unknown, 0},
        {"", Result::unknown, 0},
        {"   ", Result::unknown, 0},  // not the empty entries the list ends with
        {"A-coin+100", Result::unknown, 0},
        {"SPACE", Result::unknown, 0},
        {"x'; DROP TABLE prefs; --", Result::unknown, 0},
        {"\"%;_*", Result::unknown, 0},
        {std::string(10000, 'A'), Result::unknown, 0},
        {std::string("\xff\xfe\xc3\x28", 4), Result::unknown, 0},
    };
    for (const Case& c : cases) {
        const auto [result, paid] = Redeem(c.code);
        EXPECT_EQ(result, c.result) << '"' << c.code.substr(0, 20) << '"';
        EXPECT_EQ(paid, c.paid) << '"' << c.code.substr(0, 20) << '"';
        // Used and unknown codes show the same notice; only the returned Result tells them apart.
        EXPECT_EQ(popup->notice, result == Result::paid ? "Done" : "Invalid gift code!");
    }
    EXPECT_EQ(PlayerPrefs::GetInt("GetGiftCodeA"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("GetGiftCodeITEM"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("GetGiftCode")) << "an empty code is never marked";
    // 100 from "A" and 250 from "B"; no other row pays Gcoin.
    EXPECT_EQ(Inventory::GetCoin(), 350);
}

TEST_F(GiftCodePopup, APaidCodeClosesThePopupAndClearsTheField) {
    Open("A-coin+100");
    EXPECT_FALSE(popup->confirmInteractable);
    popup->OnInputChanged("A");
    EXPECT_TRUE(popup->confirmInteractable);
    EXPECT_EQ(popup->OnButtonConfirmClick(), Result::paid);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_EQ(popup->inputText, "");
    popup->OnInputChanged("");
    EXPECT_FALSE(popup->confirmInteractable);
}

TEST_F(GiftCodePopup, AnEmptyRemoteListMakesEveryCodeInvalid) {
    Open("");
    EXPECT_EQ(Redeem("A").first, Result::unknown);
}

TEST_F(GiftCodePopup, ARedeemedCodeStaysUsedWhenTheListChanges) {
    Open("A-coin+100");
    EXPECT_EQ(Redeem("A").first, Result::paid);
    // The used mark is keyed by the code alone, so an entry with the same code and a new reward of
    // 900 still counts as redeemed.
    Open("A-coin+900");
    EXPECT_EQ(Redeem("A"), std::make_pair(Result::used, 0));
}

TEST(GiftCodeListFormat, RewardsAddUpOnlyForCoinsWithWholeAmounts) {
    // An amount with trailing letters counts as 0, not as its leading digits, and rewards of other
    // kinds are skipped. A sum beyond the largest int stays at 2147483647 instead of wrapping.
    const std::pair<std::string, int> cases[] = {
        {"A-coin+100", 100}, {"A-coin+200-coin+50", 250}, {"A-item1+5", 0},     {"A-coin+", 0},
        {"A-coin+12x", 0},   {"A-Coin+5", 0},             {"A-coin+1-gem+2", 1}, {"A", 0},
        {"A-coin+2147483647-coin+5", 2147483647},
    };
    for (const auto& [entry, coins] : cases) EXPECT_EQ(GiftCodeList::CoinReward(entry), coins) << entry;
}

}  // namespace
