/*
 * Carries out menu errands by tapping the game's own buttons and books what each one changed. An
 * errand taps its way to the right panel, notes the holdings, presses the button that pays or
 * charges, lets frames run and notes the holdings again. The books get both readings along with
 * what the content promised, so the two can be set against each other. Taps go through Press, and
 * the shop errands find their buttons through ShopPart.
 */
#include "bots/menu_errands.h"

#include <sstream>
#include <stdexcept>

#include "bots/gift_code_player.h"
#include "menu/free_video_button.h"
#include "menu/gift_code_popup.h"
#include "menu/menu_canvas.h"
#include "platform/engine.h"
#include "platform/player_prefs.h"
#include "progress/inventory.h"
#include "rewards/daily_gift.h"
#include "rewards/daily_quests_popup.h"
#include "rewards/free_video.h"
#include "rewards/quest_card.h"
#include "rewards/remote_config.h"
#include "shop/purchaser.h"
#include "shop/shop_controller.h"

namespace {

constexpr int kListPatience = 600;  // frames for the remote gift-code list to arrive
// Items the reference bot drops on roads, cheapest first.
constexpr int kItemsToStock[] = {1, 2, 3, 4};

std::array<int, 8> ItemsOf(RewardKind kind, int amount) {
    std::array<int, 8> items{};
    // Item kinds count from 1 and slots from 0: kind 3 with amount 2 fills slot 2 with 2. Coin has
    // no slot and leaves all eight at zero.
    if (kind != RewardKind::coin) items[static_cast<std::size_t>(kind) - 1] = amount;
    return items;
}

int CoinOf(RewardKind kind, int amount) { return kind == RewardKind::coin ? amount : 0; }

// The Gcoin the list's entry for `code` pays: its "coin+N" pieces ("CODE-coin+500-coin+100").
int GiftCodeGcoin(const std::string& list, const std::string& code) {
    std::stringstream entries(list);
    for (std::string entry; std::getline(entries, entry, ';');) {
        std::stringstream pieces(entry);
        std::string piece;
        // The whole first piece must equal the code, so an entry whose code merely begins with it
        // does not match. The first matching entry decides.
        if (!std::getline(pieces, piece, '-') || piece != code) continue;
        int gcoin = 0;
        // Pieces that are not coin are passed over and the coin ones add up: "coin+500" and
        // "coin+100" make 600.
        while (std::getline(pieces, piece, '-'))
            if (piece.starts_with("coin+")) gcoin += std::atoi(piece.c_str() + 5);
        return gcoin;
    }
    return 0;
}

std::set<std::string> PurchaseRecords() {
    // Only the keys are gathered; BuyProduct compares the sets from before and after a purchase to
    // find the record it left.
    std::set<std::string> records;
    for (const engine::PrefEntry& entry : engine::PlayerPrefs::Store().All())
        if (entry.key.starts_with(Purchaser::kRecordPrefix)) records.insert(entry.key);
    return records;
}

}  // namespace

MenuErrands::MenuErrands(MenuRun& menu, CampaignBooks& books, std::string date)
    : menu_(menu), books_(books), date_(std::move(date)) {}

void MenuErrands::Press(engine::GameObject& object, int frames) {
    if (!menu_.Tap(object)) throw std::runtime_error("the menu's " + object.name() + " is not on screen");
    // The tap is only queued until frames run, so these frames let the menu act on it before the
    // caller reads the holdings.
    menu_.run().RunFrames(frames);
}

void MenuErrands::ClaimDailyGift(const std::function<void()>& afterClaim) {
    DailyGift& gift = *MenuCanvas::instance->dailyGiftUI;
    Press(*MenuCanvas::instance->btnControl->Find("btnDailyGift"));
    if (gift.btnClaim->interactable) {
        // Day and reward are read before the press, so they describe the claim being made whatever
        // the claim moves on. Index 0 is booked as calendar day 1.
        const int index = DailyGift::CurIndex();
        const DayReward reward = gift.dailyData.days.at(static_cast<std::size_t>(index));
        const Holdings before = Holdings::Now();
        Press(*gift.btnClaim->gameObject());
        // Runs before the second reading of the holdings, so anything it changes there counts
        // towards this claim.
        if (afterClaim) afterClaim();
        books_.Reward("daily", "of calendar day " + std::to_string(index + 1), CoinOf(reward.kind, reward.value),
                      ItemsOf(reward.kind, reward.value), before, Holdings::Now());
    }
    Press(*gift.btnClose->gameObject());
}

void MenuErrands::ClaimQuests() {
    DailyQuestsPopup& quests = *MenuCanvas::instance->UIQuest;
    Press(*MenuCanvas::instance->btnControl->Find("btnDailyQuest"));
    for (int i = 0; i < quests.gridAchievement->childCount(); ++i) {
        QuestCard& card = *quests.gridAchievement->GetChild(i)->GetComponent<QuestCard>();
        if (!card.claimable()) continue;
        // Built before the press, so that it names the stage being claimed and not one the claim
        // may lead to.
        const std::string id = "of quest " + std::to_string(static_cast<int>(card.kind)) + " stage " +
                               std::to_string(DailyQuestsPopup::GetCurrentIndex(card.kind)) + " on " + date_;
        const Holdings before = Holdings::Now();
        Press(*card.btnClaim->gameObject());
        books_.Reward("quest", id, CoinOf(card.rewardKind, card.value.at(0)), ItemsOf(card.rewardKind, card.value.at(0)),
                      before, Holdings::Now());
    }
    Press(*quests.btnClose->gameObject());
}

void MenuErrands::WatchFreeVideo(engine::AdsAnswer ads) {
    engine::GameObject* button = menu_.engine().FindByName("btnFreeVideo");
    if (!button || !FreeVideo::IsVideoAvailable()) return;
    const Holdings before = Holdings::Now();
    Press(*button);
    engine::GameObject* yes = menu_.engine().FindByName("btnYes");
    // Without the confirming button nothing was watched, so nothing is booked.
    if (!yes || !yes->activeInHierarchy()) return;
    Press(*yes, 2);
    // One second past the video's length, so that it has played to its end before the panel is
    // looked at again.
    menu_.run().AdvanceSeconds(engine::HouseAds::kVideoSeconds + 1);
    if (engine::GameObject* no = menu_.engine().FindByName("btnNo"); no && no->activeInHierarchy()) Press(*no);
    // The argument does not set how the ads answer, only what is expected: the full payment on a
    // fill, otherwise zero, which is still booked.
    const int due = ads == engine::AdsAnswer::fill ? FreeVideoButton::kGcoin : 0;
    books_.Reward("video", "of " + date_, due, {}, before, Holdings::Now());
}

void MenuErrands::RedeemGiftCode(const std::string& code) {
    OpenGiftCodePopup(menu_);
    // The wait ends after kListPatience frames even if the list has not come, and the code is then
    // typed all the same.
    menu_.RunUntil([] { return RemoteConfig::instance && RemoteConfig::instance->isFetched; }, kListPatience);
    menu_.run().RunFrames(2);
    auto* popup = menu_.engine().FindByName("GiftCodeManager")->GetComponent<GiftCodePopup>();
    const Holdings before = Holdings::Now();
    TypeGiftCode(menu_, code);
    const GiftCodes::Result result = ConfirmGiftCode(menu_);
    const int due = result == GiftCodes::Result::paid ? GiftCodeGcoin(popup->codes->giftCodeList, code) : 0;
    // A paid code is booked under the code alone, the same id on any day, while a refusal carries
    // the date and expects nothing.
    if (result == GiftCodes::Result::paid)
        books_.Reward("giftcode", "\"" + code + "\"", due, {}, before, Holdings::Now());
    else
        books_.Reward("giftcode", "\"" + code + "\" refused on " + date_, 0, {}, before, Holdings::Now());
    Press(*popup->btnCancel->gameObject());
}

engine::GameObject& MenuErrands::ShopPart(const std::string& path) {
    engine::GameObject* o = ShopController::instance ? ShopController::instance->objShop->Find(path) : nullptr;
    if (!o) throw std::runtime_error("the shop has no " + path);
    return *o;
}

void MenuErrands::OpenShop() {
    engine::GameObject* button = menu_.engine().FindByName("ButtonShop");
    if (!button) throw std::runtime_error("the menu has no shop button");
    Press(*button, 60);
}

void MenuErrands::CloseShop() { Press(ShopPart("Button_CloseShop"), 60); }

void MenuErrands::BuyProduct(const std::string& id) {
    const Product* product = Purchaser::instance ? Purchaser::instance->FindCatalogueProduct(id) : nullptr;
    if (!product) throw std::runtime_error("no product \"" + id + "\" in the catalogue");
    OpenShop();
    Press(ShopPart("TabGcoin"), 60);
    // Taken just before the buy button, so that a record missing from this set must have come from
    // this purchase.
    const std::set<std::string> recordsBefore = PurchaseRecords();
    const Holdings before = Holdings::Now();
    Press(ShopPart("GcoinRows/" + id + "/Buy"), 60);
    std::set<std::string> added;
    for (const std::string& record : PurchaseRecords())
        if (!recordsBefore.contains(record)) added.insert(record);
    // More than one new record breaks the rule, but the purchase is still booked, under the first
    // key in sorted order.
    if (added.size() > 1) books_.Break(CampaignBooks::kOnceRule, "one purchase of " + id + " left " + std::to_string(added.size()) + " records");
    const int gcoin = product->kind == ProductKind::Coin ? product->value : 0;
    std::array<int, 8> items{};
    // An item product gives its value of every item: a value of 5 expects 5 in each of the eight
    // slots.
    if (product->kind == ProductKind::Item) items.fill(product->value);
    // No new record means the purchase did not go through, so the holdings are expected to stay as
    // they were.
    if (added.empty())
        books_.Reward("purchase", id + " declined on " + date_, 0, {}, before, Holdings::Now());
    else
        books_.Reward("purchase", *added.begin(), gcoin, items, before, Holdings::Now());
    // Leaves the shop on the item tab, because BuyItems presses the item rows without choosing a
    // tab first.
    Press(ShopPart("TabItem"), 30);
    CloseShop();
}

void MenuErrands::BuyItems(int keep) {
    OpenShop();
    for (const int item : kItemsToStock) {
        const auto button = static_cast<ItemButtons>(item - 1);
        const int price = Inventory::GetItemPrice(button);
        // The balance is read anew for each item, so earlier buys count. With 800 Gcoin, keep 500
        // and prices of 200, the first buy leaves 600 and the second is skipped, as it would leave
        // 400. A skip does not end the loop.
        if (Inventory::GetNumberItem(button) > 0 || Inventory::GetCoin() - price < keep) continue;
        const Holdings before = Holdings::Now();
        Press(ShopPart("ItemRows/ShopItem" + std::to_string(item) + "/Buy"), 30);
        std::array<int, 8> items{};
        items[static_cast<std::size_t>(item - 1)] = 1;
        books_.Spend("item", price, items, before, Holdings::Now());
    }
    CloseShop();
}
