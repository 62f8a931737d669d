#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "bots/campaign_books.h"
#include "platform/house_ads.h"
#include "platform/local_purchase_service.h"
#include "scenes/remote_config_content.h"

struct CampaignOptions {
    int days = 7;
    std::string bot = "reference";  // who plays the matches: "reference" or "monkey"
    std::uint32_t seed = 1;
    std::filesystem::path dataDir;     // the save, kept from day to day
    std::filesystem::path contentDir;  // content/
    int matchesPerDay = 3;
    double matchSeconds = 3600;  // a match stops as a timeout (counted lost) after this long
    engine::AdsAnswer ads = engine::AdsAnswer::fill;
    engine::PurchaseAnswer purchases = engine::PurchaseAnswer::Decline;
    // Codes typed into the gift-code popup, one a day in turn (so a code comes round again once the
    // list is through, and must then be refused).
    std::vector<std::string> giftCodes{"ROADGUARD", "WELCOME"};
    std::optional<std::string> remoteConfig;
    // Runs right after each daily-gift claim (a test that breaks the books grants again here).
    std::function<void()> afterDailyClaim;
};

// Where the campaign stopped on a broken rule.
struct CampaignFault {
    int day = 0;
    std::string rule, detail;
    std::filesystem::path replay;  // the day's last match, for `roadguard replay`
};

// The whole game played headless day after day on one save, from the start-up scene through the
// menu, as a player would, only by touches and typed text. Each day (the local clock a day on):
// the daily gift, a gift code, the free video, a Gcoin pack when the store approves a purchase (every
// seventh day), items in the shop with what the next permanent level leaves, then the day's matches
// on the map the board points to (the highest open map, or one short of the stars the next maps
// need; hard once normal's last map is won, then very hard), each opening with permanent upgrades
// bought in the upgrade panel, and at the day's end the finished quests. After each day the books are
// checked against the save read again from its file; a day with a broken rule is played to its end,
// then the run stops.
class Campaign {
public:
    explicit Campaign(CampaignOptions options);

    // Plays the days, printing each day's JSON line to `out` as it ends and the summary line last.
    // The fault that stopped the run, or none.
    std::optional<CampaignFault> Run(std::ostream& out);

private:
    struct Target {
        int difficulty = 0;  // 0 normal, 1 hard, 2 very hard
        int map = 1;
    };

    void PlayDay(int day, std::ostream& out);
    void Morning(int day, const std::string& date);
    void PlayMatches(int day);
    void Evening(const std::string& date);
    void CloseDay(int day, const std::string& date, std::ostream& out);
    Target NextTarget() const;
    void RecordBoards();

    CampaignOptions options_;
    RemoteConfigContent remoteConfig_;
    CampaignBooks books_;
    std::filesystem::path replay_;
    int won_ = 0, lost_ = 0;
    int dayWon_ = 0, dayLost_ = 0;
    nlohmann::ordered_json dayMatches_;  // map, difficulty, result and stars of each of the day's matches
    Holdings itemsStart_;
    std::vector<int> boardDoneDay_ = {0, 0, 0};  // the day each board's last map was first won
    std::map<std::string, int> earnedTotal_, spentTotal_;
};
