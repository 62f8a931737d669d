/*
 * Plays many game days headless on one save and turns the outcome into an exit code.
 * RunCampaignCommand reads the words into CampaignOptions through Parse and ParseValue, fills in a
 * missing content folder and calls RunCampaign, which settles the save's folder, plays the days
 * and reports a broken rule. The code is 0 for help or a run with no broken rule, 1 for an
 * exception, 2 for bad arguments and 4 for a broken rule.
 */
#include "app/campaign_command.h"

#include <charconv>
#include <optional>
#include <sstream>

#include "app/data_folder.h"
#include "bots/campaign.h"
#include "platform/local_purchase_service.h"
#include "platform/player_prefs.h"
#include "replay/replay_file.h"
#include "scenes/content_dir.h"
#include "scenes/content_error.h"

namespace {

const char* kUsage =
    "usage: roadguard campaign --days N [--bot reference|monkey] [--seed S] [--data-dir DIR]\n"
    "                          [--matches-per-day K] [--ads fill|nofill] [--purchases decline|approve]\n"
    "                          [--gift-codes CODE,CODE...] [--match-seconds T] [--remote-config URL]\n"
    "                          [--content DIR]\n"
    "Plays the whole game headless day after day on one save, through the menu by touches: the daily\n"
    "gift, a gift code, the free video, the shop, K matches on the board's highest open map (opening\n"
    "with permanent upgrades), the finished quests. Prints one JSON object per day, then a summary.\n"
    "After every day it checks the books: Gcoin and item stocks equal to the day's start with every\n"
    "grant and spend, no reward granted twice, no stored key outside the game's keys, a sound store.\n"
    "  --days N             days to play, 1..3650\n"
    "  --matches-per-day K  matches a day, 1..50 (default 3)\n"
    "  --ads ANSWER         how the ads answer (default fill)\n"
    "  --purchases ANSWER   how the store answers the Gcoin pack bought every seventh day (default decline)\n"
    "  --gift-codes LIST    the codes typed in, one a day in turn (default ROADGUARD,WELCOME)\n"
    "  --match-seconds T    a match stops as a timeout, counted lost, after T seconds of game time or of\n"
    "                       real time (default 3600, at most 14400)\n"
    "  --data-dir DIR       the save (default: a fresh one, removed afterwards)\n"
    "Exit 4 when a rule breaks: the day, the rule and the replay of the day's last match on stderr.\n";

// from_chars takes no leading space or plus sign and stops at the first character that is not part
// of the number, so the end must be reached too: "3x" stops one short and fails. A number outside
// the range is still written: "4000" against a maximum of 3650 leaves 4000 in value and returns
// false, so the caller must drop the options.
bool ParseCount(const std::string& text, int low, int high, int& value) {
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && ptr == text.data() + text.size() && value >= low && value <= high;
}

// Empty pieces are dropped: "A,,B," gives A and B, and "," gives no codes, which ParseValue
// refuses.
std::vector<std::string> SplitCodes(const std::string& text) {
    std::vector<std::string> codes;
    std::stringstream in(text);
    for (std::string code; std::getline(in, code, ',');)
        if (!code.empty()) codes.push_back(code);
    return codes;
}

// Writes one flag's value into the options, sometimes before judging it, so o is not fit for use
// after a false. Parse has already matched the flag against its list; what gets past the branches
// with a return is --data-dir, --content or --remote-config.
bool ParseValue(const std::string& flag, const std::string& value, CampaignOptions& o, bool& daysGiven) {
    if (flag == "--days") return (daysGiven = true) && ParseCount(value, 1, 3650, o.days);
    if (flag == "--matches-per-day") return ParseCount(value, 1, 50, o.matchesPerDay);
    if (flag == "--bot") return (o.bot = value) == "reference" || value == "monkey";
    if (flag == "--seed") {
        const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), o.seed);
        return ec == std::errc() && ptr == value.data() + value.size();
    }
    if (flag == "--ads") {
        const auto answer = engine::ParseAdsAnswer(value);
        if (answer) o.ads = *answer;
        return answer.has_value();
    }
    if (flag == "--purchases") {
        const auto answer = engine::ParsePurchaseAnswer(value);
        if (answer) o.purchases = *answer;
        // An empty optional equals neither answer, so text that cannot be read is refused along
        // with any answer but these two.
        return answer == engine::PurchaseAnswer::Approve || answer == engine::PurchaseAnswer::Decline;
    }
    if (flag == "--match-seconds") {
        const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), o.matchSeconds);
        return ec == std::errc() && ptr == value.data() + value.size() && o.matchSeconds > 0 &&
               o.matchSeconds <= kMaxReplaySeconds;
    }
    if (flag == "--gift-codes") return !(o.giftCodes = SplitCodes(value)).empty();
    // An empty --data-dir would look like none given and send the run to a scratch save, so it is
    // refused here, as are the other two flags below.
    if (value.empty()) return false;
    if (flag == "--data-dir") o.dataDir = value;
    if (flag == "--content") o.contentDir = value;
    if (flag == "--remote-config") o.remoteConfig = value;
    return true;
}

// Takes the words in pairs, so a value is never read as a flag. Returns the message for the first
// problem found, or nullopt; a flag given twice keeps its last value.
std::optional<std::string> Parse(const std::vector<std::string>& args, CampaignOptions& o) {
    static const char* const kValued[] = {"--days", "--matches-per-day", "--bot", "--seed", "--ads", "--purchases",
                                          "--gift-codes", "--match-seconds", "--data-dir", "--content", "--remote-config"};
    bool daysGiven = false;
    for (std::size_t i = 0; i < args.size(); i += 2) {
        const std::string& flag = args[i];
        if (std::find(std::begin(kValued), std::end(kValued), flag) == std::end(kValued)) return "unknown option " + flag;
        if (i + 1 >= args.size()) return flag + " needs a value";
        if (!ParseValue(flag, args[i + 1], o, daysGiven)) return "bad value for " + flag + ": \"" + args[i + 1] + "\"";
    }
    if (!daysGiven) return "--days is required";
    return std::nullopt;
}

// Keeps the replay where the save's folder going away cannot take it.
std::filesystem::path KeepReplay(const CampaignFault& fault, const CampaignOptions& o, bool scratch) {
    // A folder the user named outlives the run, so its replay can stay there; a replay that does
    // not exist leaves nothing to copy.
    if (!scratch || !std::filesystem::exists(fault.replay)) return fault.replay;
    // Seed 7 and day 12 give roadguard-campaign-seed7-day12.replay.json. A later run that breaks
    // on the same seed and day overwrites it.
    const auto kept = std::filesystem::temp_directory_path() /
                      ("roadguard-campaign-seed" + std::to_string(o.seed) + "-day" + std::to_string(fault.day) + ".replay.json");
    std::filesystem::copy_file(fault.replay, kept, std::filesystem::copy_options::overwrite_existing);
    return kept;
}

}  // namespace

int RunCampaign(CampaignOptions o, std::ostream& out, std::ostream& err) {
    // Must be read before o.dataDir receives the real path below; after that a scratch save looks
    // the same as a given one.
    const bool scratch = o.dataDir.empty();
    // Declared before the campaign, so destroyed after it: a scratch folder is still there while
    // the campaign is torn down and while KeepReplay copies out of it.
    const DataFolder data(o.dataDir, DataFolder::Default::scratch);
    o.dataDir = data.path();
    Campaign campaign(o);
    const auto fault = campaign.Run(out);
    if (!fault) return 0;
    err << "roadguard campaign: day " << fault->day << " broke the rule \"" << fault->rule << "\": " << fault->detail << '\n';
    err << "the day's last match: roadguard replay " << KeepReplay(*fault, o, scratch).string() << " --check\n";
    return 4;
}

int RunCampaignCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Looks at every word, values included, before parsing, so help is printed even beside
    // arguments that Parse would refuse.
    for (const auto& a : args)
        if (a == "--help" || a == "-h") {
            out << kUsage;
            return 0;
        }
    CampaignOptions o;
    if (const auto problem = Parse(args, o)) {
        err << "roadguard campaign: " << *problem << '\n' << kUsage;
        return 2;
    }
    if (o.contentDir.empty()) o.contentDir = FindContentDir();
    try {
        return RunCampaign(std::move(o), out, err);
    } catch (const ContentError& e) {
        err << "roadguard campaign: bad content:\n" << e.what() << '\n';
    } catch (const std::exception& e) {
        err << "roadguard campaign: " << e.what() << '\n';
    }
    // Reached only after a caught exception, since a finished run has returned 0 or 4 above.
    engine::PlayerPrefs::Use(nullptr);
    return 1;
}
