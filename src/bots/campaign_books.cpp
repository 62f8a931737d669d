/*
 * Keeps a ledger of what each campaign action should have done to the Gcoin and item stocks, and
 * holds the save against it. StartDay sets the opening holdings; Reward and Spend compare the
 * holdings around one action and then add the due amounts to the day's totals, while Match only
 * adds. CloseDay works out the closing holdings from those totals and compares them with the
 * stored entries. The granted ids and the first fault outlast the day, so StartDay leaves them
 * alone.
 */
#include "bots/campaign_books.h"

#include "progress/inventory.h"
#include "progress/inventory_keys.h"
#include "progress/pref_keys.h"

namespace {

std::string Describe(const Holdings& h) {
    std::string text = std::to_string(h.gcoin) + " Gcoin, items";
    for (const int stock : h.items) text += " " + std::to_string(stock);
    return text;
}

// Works on its own copy, so the caller's holdings stay as they were. Spend passes a negative gcoin
// to take a price off.
Holdings Plus(Holdings h, int gcoin, const std::array<int, 8>& items) {
    h.gcoin += gcoin;
    for (std::size_t i = 0; i < items.size(); ++i) h.items[i] += items[i];
    return h;
}

void AddItems(std::array<int, 8>& into, const std::array<int, 8>& items) {
    for (std::size_t i = 0; i < items.size(); ++i) into[i] += items[i];
}

}  // namespace

Holdings Holdings::Now() {
    Holdings h{Inventory::GetCoin(), {}};
    for (std::size_t i = 0; i < h.items.size(); ++i) h.items[i] = Inventory::GetNumberItem(static_cast<ItemButtons>(i));
    return h;
}

// An entry that is not an int is skipped, and a key absent from the store leaves its count at 0.
Holdings Holdings::Of(const std::vector<engine::PrefEntry>& store) {
    Holdings h;
    for (const engine::PrefEntry& entry : store) {
        const int* value = std::get_if<int>(&entry.value);
        if (!value) continue;
        if (entry.key == InventoryKeys::coin) h.gcoin = *value;
        for (std::size_t i = 0; i < h.items.size(); ++i)
            if (entry.key == Inventory::GetNameItem(static_cast<ItemButtons>(i))) h.items[i] = *value;
    }
    return h;
}

const std::vector<std::string>& CampaignBooks::EarnedSources() {
    static const std::vector<std::string> sources{"match", "daily", "quest", "video", "giftcode", "purchase", "other"};
    return sources;
}

const std::vector<std::string>& CampaignBooks::SpentSinks() {
    static const std::vector<std::string> sinks{"upgrade", "item", "other"};
    return sinks;
}

// Every listed source and sink gets an entry at 0, so the day's maps name them even when nothing
// moved.
void CampaignBooks::StartDay(const Holdings& start) {
    start_ = start;
    earned_.clear();
    spent_.clear();
    for (const std::string& source : EarnedSources()) earned_[source] = 0;
    for (const std::string& sink : SpentSinks()) spent_[sink] = 0;
    gained_.fill(0);
    used_.fill(0);
}

// Keeps only the first fault; later ones are often its consequences.
void CampaignBooks::Break(const std::string& rule, const std::string& detail) {
    if (!fault_) fault_ = BookFault{rule, detail};
}

void CampaignBooks::CheckMove(const std::string& what, const Holdings& expected, const Holdings& after,
                              const char* rule) {
    if (after == expected) return;
    Break(rule, what + " left " + Describe(after) + " where " + Describe(expected) + " was due");
}

void CampaignBooks::Reward(const std::string& source, const std::string& id, int gcoin,
                           const std::array<int, 8>& items, const Holdings& before, const Holdings& after) {
    const std::string what = source + " reward " + id;
    // The set spans the whole run, so an id must be unique within its source across days. This
    // check comes before the comparison, so a repeated id is the fault that is kept.
    if (!granted_.insert(source + " " + id).second) Break(kOnceRule, what + " was granted again");
    const Holdings due = Plus(before, gcoin, items);
    bool over = after.gcoin > due.gcoin;
    for (std::size_t i = 0; i < items.size(); ++i) over = over || after.items[i] > due.items[i];
    // One count above its due is enough for the once rule. With 100 Gcoin before and 50 due, 200
    // after breaks the once rule, while 120 breaks conservation.
    CheckMove(what, due, after, over ? kOnceRule : kGcoinRule);
    // Books what was due, not what the holdings show, so the ledger stays independent of the save.
    earned_[source] += gcoin;
    AddItems(gained_, items);
}

void CampaignBooks::Spend(const std::string& sink, int gcoin, const std::array<int, 8>& items, const Holdings& before,
                          const Holdings& after) {
    CheckMove("a purchase of " + sink, Plus(before, -gcoin, items), after, kGcoinRule);
    spent_[sink] += gcoin;
    AddItems(gained_, items);
}

// Has no holdings to compare, so a wrong match payment comes to light only in CloseDay.
void CampaignBooks::Match(int gcoin, const std::array<int, 8>& given, const std::array<int, 8>& used) {
    earned_["match"] += gcoin;
    AddItems(gained_, given);
    AddItems(used_, used);
}

// A start of 100 with 80 earned and 50 spent makes 130; a stock of 3 with 1 gained and 2 used
// makes 2.
Holdings CampaignBooks::Expected() const {
    Holdings h = start_;
    for (const auto& [source, gcoin] : earned_) h.gcoin += gcoin;
    for (const auto& [sink, gcoin] : spent_) h.gcoin -= gcoin;
    for (std::size_t i = 0; i < h.items.size(); ++i) h.items[i] += gained_[i] - used_[i];
    return h;
}

// The Gcoin is compared first, so when the items differ as well the fault kept is the Gcoin one.
void CampaignBooks::CloseDay(const std::vector<engine::PrefEntry>& store) {
    const Holdings now = Holdings::Of(store), due = Expected();
    if (now.gcoin != due.gcoin)
        Break(kGcoinRule, "the save holds " + std::to_string(now.gcoin) + " Gcoin where the day's start " +
                              std::to_string(start_.gcoin) + " with its grants and spends makes " + std::to_string(due.gcoin));
    if (now.items != due.items) Break(kItemRule, "the save holds " + Describe(now) + " where " + Describe(due) + " was due");
    for (const engine::PrefEntry& entry : store)
        if (!PrefKeys::Find(entry.key)) Break(kKeyRule, "the save holds \"" + entry.key + "\", a key the game does not use");
}
