/*
 * Runs the campaign and replay commands in process and judges them by exit code, printed text and
 * error text. The first test plants a double grant through a hook, reads the printed day back as
 * JSON, and takes the replay path out of the error message to play that match again. The second
 * hands bad arguments to the campaign command and expects a refusal with nothing on the output
 * stream.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "../platform/temp_dir.h"
#include "app/campaign_command.h"
#include "app/replay_command.h"
#include "menu/menu_canvas.h"
#include "rewards/daily_gift.h"
#include "scenes/content_dir.h"

namespace {

using nlohmann::json;

// One match a day keeps the run short and lets the test expect won plus lost to be 1.
CampaignOptions Days(const TempDir& save, int days) {
    CampaignOptions o;
    o.days = days;
    o.matchesPerDay = 1;
    o.dataDir = save.path();
    o.contentDir = FindContentDir();
    return o;
}

std::vector<json> Lines(const std::string& text) {
    std::vector<json> lines;
    std::istringstream in(text);
    // Each line must be a whole JSON value: parse throws on anything else, an empty line included,
    // and that fails the test.
    for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
    return lines;
}

// Adds up a flat object of whole numbers, such as the Gcoin earned by source. An empty object
// gives 0.
int Sum(const json& amounts) {
    int sum = 0;
    for (const auto& [key, value] : amounts.items()) sum += value.get<int>();
    return sum;
}

// A test hook grants the daily gift's reward (the calendar's first day: 200 Gcoin) a second time right
// after its claim. The day is played to its end and printed, the second grant showing as Gcoin the
// books cannot account for; then the run stops.
TEST(Campaign, ARewardGrantedTwiceStopsTheRunWithExit4TheDayTheRuleAndAReplay) {
    const TempDir save;
    // Two days are asked for, so a single printed line proves that the run stopped early.
    CampaignOptions o = Days(save, 2);
    o.afterDailyClaim = [] {
        const DailyGift& gift = *MenuCanvas::instance->dailyGiftUI;
        // The reward is looked up by the gift's own current index, so the second grant has the
        // same kind and value as the claim. An index past the list throws.
        const DayReward& reward = gift.dailyData.days.at(static_cast<std::size_t>(DailyGift::CurIndex()));
        GrantReward(reward.kind, reward.value, false);
    };
    std::ostringstream out, err;
    EXPECT_EQ(RunCampaign(o, out, err), 4);
    const std::vector<json> lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 1u) << "the run stopped after the first day, with no summary";
    const json& day = lines[0];
    const char* keys[] = {"day", "date", "mapsOpen", "stars", "gcoinStart", "gcoinEnd", "earned", "spent",
                          "itemsStart", "itemsEnd", "itemsGained", "itemsUsed", "won", "lost"};
    for (const char* key : keys) EXPECT_TRUE(day.contains(key)) << key;
    EXPECT_EQ(day["date"], "2027-01-01");
    // Only the 200 due is booked as earned, though the wallet got 400.
    EXPECT_EQ(day["earned"]["daily"], 200);
    EXPECT_EQ(day["earned"]["giftcode"], 500) << "ROADGUARD, the list's first code";
    EXPECT_EQ(day["earned"]["video"], 200);
    EXPECT_EQ(day["won"].get<int>() + day["lost"].get<int>(), 1);
    // Change in Gcoin, less what was earned, plus what was spent, is what the books cannot
    // explain: 400 paid - 200 booked = 200.
    EXPECT_EQ(day["gcoinEnd"].get<int>() - day["gcoinStart"].get<int>() - Sum(day["earned"]) + Sum(day["spent"]), 200)
        << "the second grant is Gcoin from nowhere";
    const std::string message = err.str();
    EXPECT_NE(message.find("day 1 broke the rule \"reward granted once\": daily reward of calendar day 1 left 400 Gcoin"),
              std::string::npos) << message;
    const std::string lead = "roadguard replay ";
    const auto at = message.find(lead);
    ASSERT_NE(at, std::string::npos) << message;
    // Cuts out the text between the lead and " --check". With the lead of 17 characters at 100 and
    // " --check" at 150, it takes 33 characters from 117. Spaces in the path do no harm.
    const std::string replay = message.substr(at + lead.size(), message.find(" --check", at) - at - lead.size());
    std::ostringstream replayOut, replayErr;
    EXPECT_EQ(RunReplayCommand({replay, "--check"}, replayOut, replayErr), 0)
        << "the day's last match plays again as it was recorded: " << replayErr.str();
}

struct Refusal {
    std::vector<std::string> args;
    const char* message;
};

TEST(CampaignCommand, RefusesBadWordsWithExit2) {
    // Rows about other options also pass a good "--days 1", so a missing day count cannot be the
    // reason for the refusal.
    const Refusal cases[] = {
        {{}, "--days is required"},
        {{"--days", "0"}, "bad value for --days: \"0\""},
        {{"--days", "x"}, "bad value for --days: \"x\""},
        {{"--days", "1", "--bot", "idle"}, "bad value for --bot: \"idle\""},
        {{"--days", "1", "--matches-per-day", "0"}, "bad value for --matches-per-day: \"0\""},
        {{"--days", "1", "--purchases", "fail"}, "bad value for --purchases: \"fail\""},
        {{"--days", "1", "--ads", "sometimes"}, "bad value for --ads: \"sometimes\""},
        {{"--days", "1", "--gift-codes", ","}, "bad value for --gift-codes: \",\""},
        {{"--days", "1", "--match-seconds", "0"}, "bad value for --match-seconds: \"0\""},
        {{"--days", "1", "--seed"}, "--seed needs a value"},
        {{"--days", "1", "--fast"}, "unknown option --fast"},
    };
    for (const Refusal& c : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(RunCampaignCommand(c.args, out, err), 2) << c.message;
        EXPECT_NE(err.str().find(std::string("roadguard campaign: ") + c.message), std::string::npos) << err.str();
        EXPECT_TRUE(out.str().empty());
    }
}

}  // namespace
