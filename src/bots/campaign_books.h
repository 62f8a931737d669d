#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/settings_store.h"

// The Gcoin balance and the eight item stocks of a save.
struct Holdings {
    int gcoin = 0;
    std::array<int, 8> items{};

    // As the game reads them from the store in use.
    static Holdings Now();
    // As they stand in a whole store.
    static Holdings Of(const std::vector<engine::PrefEntry>& store);
    bool operator==(const Holdings&) const = default;
};

// A broken rule of the campaign's books: which, and what was seen.
struct BookFault {
    std::string rule;
    std::string detail;
};

// A day's books of the campaign: every Gcoin grant by source and spend by sink, items gained and
// used, as the content says each action pays or costs; the rewards already granted over the whole
// run; and the checks that the save agrees with them.
//
// Each action the campaign takes is booked with what it should have done, then compared with what the
// save shows: a reward that paid more than it should was granted twice. At the day's end the save must
// hold exactly the day's start plus the booked grants minus the booked spends.
class CampaignBooks {
public:
    static constexpr const char* kGcoinRule = "Gcoin conservation";
    static constexpr const char* kItemRule = "item conservation";
    static constexpr const char* kOnceRule = "reward granted once";
    static constexpr const char* kKeyRule = "stored keys in the key table";
    static constexpr const char* kIntegrityRule = "store integrity";

    static const std::vector<std::string>& EarnedSources();
    static const std::vector<std::string>& SpentSinks();

    void StartDay(const Holdings& start);

    // A reward of `source` known by `id` (the daily gift's date, a quest of a day, a code, a purchase, a
    // video's hour) that should have moved the holdings from `before` by `gcoin` and `items`. A second
    // grant of an id, or a payment above what was due, breaks the once rule; below it, conservation.
    void Reward(const std::string& source, const std::string& id, int gcoin, const std::array<int, 8>& items,
                const Holdings& before, const Holdings& after);
    // A purchase in the shop: `gcoin` spent on `sink`, `items` gained.
    void Spend(const std::string& sink, int gcoin, const std::array<int, 8>& items, const Holdings& before,
               const Holdings& after);
    // A match: its Gcoin (what the match itself paid), items a map gave and items used up.
    void Match(int gcoin, const std::array<int, 8>& given, const std::array<int, 8>& used);

    // The end of the day: the save, read again from its file, against the books.
    void CloseDay(const std::vector<engine::PrefEntry>& store);
    void Break(const std::string& rule, const std::string& detail);

    const std::optional<BookFault>& fault() const { return fault_; }
    const Holdings& start() const { return start_; }
    const std::map<std::string, int>& earned() const { return earned_; }
    const std::map<std::string, int>& spent() const { return spent_; }
    const std::array<int, 8>& itemsGained() const { return gained_; }
    const std::array<int, 8>& itemsUsed() const { return used_; }
    Holdings Expected() const;

private:
    void CheckMove(const std::string& what, const Holdings& expected, const Holdings& after, const char* rule);

    Holdings start_;
    std::map<std::string, int> earned_, spent_;
    std::array<int, 8> gained_{}, used_{};
    std::set<std::string> granted_;
    std::optional<BookFault> fault_;
};
