/*
 * Lets a bot play a row of game days on one save and writes a JSON line per day and a summary at
 * the end. PlayDay runs the phases in order: menu errands, matches reached through the menu,
 * quests again, and the closing of the books. The phases pass their results on through the save on
 * disk and through books_, which gathers income, spending and broken rules. Run looks for a broken
 * rule after each day and ends the campaign if there is one. Many progress reads depend on the
 * global GameData::levelGcoin, which selects the board.
 */
#include "bots/campaign.h"

#include <chrono>
#include <nlohmann/json.hpp>
#include <ostream>
#include <stdexcept>

#include "bots/fresh_start.h"
#include "bots/invariant_checker.h"
#include "bots/match_session.h"
#include "bots/menu_errands.h"
#include "bots/menu_player.h"
#include "bots/menu_run.h"
#include "bots/upgrade_buyer.h"
#include "items/item_uses.h"
#include "match/game_controller.h"
#include "platform/local_clock.h"
#include "platform/local_purchase_service.h"
#include "platform/player_prefs.h"
#include "platform/sqlite_settings_store.h"
#include "progress/game_data.h"
#include "progress/game_state.h"
#include "replay/replay_recorder.h"
#include "scenes/outside_services.h"
#include "shop/purchaser.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kBoards[] = {"normal", "hard", "veryHard"};
constexpr const char* kGcoinPack = "roadguard.gcoin.small";
constexpr int kPurchaseEvery = 7;  // days between Gcoin packs when the store approves
constexpr int kMorningHour = 9;

// The bonus map follows the regular ones: a bonus index of 11 would make 10 the last regular map.
int LastRegularMap() { return GameData::GetBonusMapIndex() - 1; }

std::string DateOf(int day) {
    using namespace std::chrono;
    // Day 1 is 1 January, hence day - 1. Counting in sys_days takes care of month lengths: day 32
    // gives 2027-02-01.
    const year_month_day d{sys_days{year{2027} / January / 1} + days{day - 1}};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(d.year()), static_cast<unsigned>(d.month()),
                  static_cast<unsigned>(d.day()));
    return text;
}

void SetClock(int day) {
    using namespace std::chrono;
    // The same sum as in DateOf. The two must change together, or the printed date and the game's
    // clock drift apart.
    const year_month_day d{sys_days{year{2027} / January / 1} + days{day - 1}};
    engine::LocalClock::Set(engine::LocalDateTime{static_cast<int>(d.year()), static_cast<int>(static_cast<unsigned>(d.month())),
                                                  static_cast<int>(static_cast<unsigned>(d.day())), kMorningHour, 0, 0});
}

// The save as the game opens it at a start; a damaged file breaks the integrity rule.
std::shared_ptr<engine::SqliteSettingsStore> OpenSave(const std::filesystem::path& dataDir, CampaignBooks& books) {
    std::shared_ptr<engine::SqliteSettingsStore> store =
        engine::SqliteSettingsStore::Open(dataDir / engine::SqliteSettingsStore::kFileName);
    // Only books the break and still returns the store, so the day goes on and Run stops after it.
    if (!store->RecoveryMessage().empty()) books.Break(CampaignBooks::kIntegrityRule, store->RecoveryMessage());
    return store;
}

// Reads the save in the game's own terms while `read` runs.
template <class Read>
auto WithSave(const std::filesystem::path& dataDir, CampaignBooks& books, Read read) {
    // Each call opens the save anew and takes it out of PlayerPrefs at the end, so the next phase
    // can open it itself. The level is put back because the readers change it to look at other
    // boards. The result is kept in a variable, so read must return something; callers with
    // nothing to tell return 0.
    engine::PlayerPrefs::Use(OpenSave(dataDir, books));
    const int level = GameData::levelGcoin;
    auto value = read();
    GameData::levelGcoin = level;
    engine::PlayerPrefs::Use(nullptr);
    return value;
}

// Counts the bonus map as well, and leaves levelGcoin at the level asked for.
int StarsOf(int level) {
    GameData::levelGcoin = level;
    int stars = 0;
    for (int map = 1; map <= GameData::GetBonusMapIndex(); ++map) stars += GameState::GetStar(map);
    return stars;
}

bool BoardDone(int level) {
    GameData::levelGcoin = level;
    // Being open is not enough: the last regular map must also have a star. The bonus map is not
    // needed for a finished board.
    return GameState::GetMapMax(level) >= LastRegularMap() && GameState::GetStar(LastRegularMap()) > 0;
}

Json Boards() {
    Json open, stars;
    // Levels count from 1 and kBoards from 0, so level 3 is named by kBoards[2].
    for (int level = 1; level <= 3; ++level) {
        open[kBoards[level - 1]] = GameState::GetMapMax(level);
        stars[kBoards[level - 1]] = StarsOf(level);
    }
    return Json{{"mapsOpen", open}, {"stars", stars}};
}

// Lists the keys in the given order and writes 0 for a missing one, so the output has the same
// fields whatever was earned or spent.
Json Ordered(const std::map<std::string, int>& amounts, const std::vector<std::string>& keys) {
    Json j = Json::object();
    for (const std::string& key : keys) j[key] = amounts.count(key) ? amounts.at(key) : 0;
    return j;
}

Json Items(const std::array<int, 8>& items) {
    Json j = Json::object();
    for (std::size_t i = 0; i < items.size(); ++i) j["item" + std::to_string(i + 1)] = items[i];
    return j;
}

// A sum over the six kinds is enough to notice a purchase: one kind going from 2 to 3 raises it by
// one.
int PermanentLevels() {
    int levels = 0;
    for (int kind = 1; kind <= 6; ++kind) levels += GameData::GetLevelIndex(kind);
    return levels;
}

// Watches a campaign match: books what the player buys over it (permanent levels in the upgrade
// panel, items in the shop) frame by frame, keeps the holdings as they stand, and stops a match the
// menu cannot give.
class MatchWatch final : public MatchObserver {
public:
    MatchWatch(const MenuPlayer& player, CampaignBooks& books) : player_(player), books_(books) {}
    void OnStart(const std::vector<engine::PrefEntry>& store) override {
        start = now = Holdings::Of(store);
        levels_ = PermanentLevels();
        // The item counters may already stand above 0 here, so their present values are the base
        // for the first frame's difference.
        spent_ = ItemUses::spent;
        given_ = ItemUses::given;
    }
    std::optional<std::string> AfterFrame() override {
        const Holdings before = now;
        now = Holdings::Now();
        const int levels = PermanentLevels();
        // A fall in Gcoin between two frames is taken as a purchase, and a rise in permanent
        // levels in the same frame marks it as an upgrade. This needs levels_ from the frame
        // before, so it is updated afterwards.
        if (now.gcoin < before.gcoin) Book(before, levels > levels_);
        levels_ = levels;
        CountItems();
        if (player_.problem().empty()) return std::nullopt;
        // A text returned here stops the match; PlayMatches then throws with the same problem.
        return player_.problem();
    }
    // Gcoin spent over the match.
    int spent = 0;
    Holdings start, now;
    // Items used from the save and given by the map, over every attempt at the match (a restart
    // counts anew; the first map's lesson uses the item bar's own stocks).
    std::array<int, 8> used{}, given{};

private:
    void CountItems() {
        const GameController* game = GameController::instance.get();
        // The lesson is map 1 on the normal board. Its uses are left out because they do not come
        // from the save.
        const bool lesson = game && game->mapIndex == 1 && GameData::levelGcoin == 1;
        for (std::size_t i = 0; i < used.size(); ++i) {
            const int spentNow = ItemUses::spent[i], givenNow = ItemUses::given[i];
            // A counter below its last seen value has started again, so all of it is new: from 3
            // to 5 adds 2, from 3 to 1 adds 1. The last seen values move on during the lesson too.
            if (!lesson) used[i] += spentNow >= spent_[i] ? spentNow - spent_[i] : spentNow;
            given[i] += givenNow >= given_[i] ? givenNow - given_[i] : givenNow;
            spent_[i] = spentNow;
            given_[i] = givenNow;
        }
    }

    void Book(const Holdings& before, bool levelBought) {
        const int gcoin = before.gcoin - now.gcoin;
        std::array<int, 8> bought{};
        // Only rises count, so an item whose number falls in this frame gives 0 and not a negative
        // purchase.
        for (std::size_t i = 0; i < bought.size(); ++i) bought[i] = std::max(0, now.items[i] - before.items[i]);
        // A bought level comes before items; "other" is left for a fall in Gcoin with neither.
        const char* sink = levelBought ? "upgrade" : bought != std::array<int, 8>{} ? "item" : "other";
        books_.Spend(sink, gcoin, levelBought ? std::array<int, 8>{} : bought, before, now);
        spent += gcoin;
    }

    const MenuPlayer& player_;
    CampaignBooks& books_;
    int levels_ = 0;
    std::array<int, 8> spent_{}, given_{};  // the item counts as last seen
};

}  // namespace

Campaign::Campaign(CampaignOptions options)
    : options_(std::move(options)), remoteConfig_(LoadRemoteConfigContent(options_.contentDir / "remote_config.json")) {
    // One file for all matches, so a reported fault points to the replay of the match recorded
    // last.
    replay_ = options_.dataDir / "last-match.replay.json";
}

std::optional<CampaignFault> Campaign::Run(std::ostream& out) {
    for (int day = 1; day <= options_.days; ++day) {
        PlayDay(day, out);
        if (const auto& fault = books_.fault()) {
            // The clock is global to the program, so the set date is taken back here and on the
            // normal way out.
            engine::LocalClock::Set(std::nullopt);
            return CampaignFault{day, fault->rule, fault->detail, replay_};
        }
    }
    engine::LocalClock::Set(std::nullopt);
    Json summary{{"summary", true}, {"days", options_.days}, {"bot", options_.bot}, {"seed", options_.seed}};
    WithSave(options_.dataDir, books_, [&] {
        summary.update(Boards());
        Json normal = Json::object();
        // Boards leaves levelGcoin at 3, so the normal board must be selected again before its
        // stars are read.
        GameData::levelGcoin = 1;
        for (int map = 1; map <= GameData::GetBonusMapIndex(); ++map) normal[std::to_string(map)] = GameState::GetStar(map);
        summary["normalStarsByMap"] = normal;
        summary["gcoin"] = Holdings::Now().gcoin;
        return 0;
    });
    Json finished;
    // Day 0 stands for a board not finished and is written as null.
    for (int level = 0; level < 3; ++level)
        finished[kBoards[level]] = boardDoneDay_[static_cast<std::size_t>(level)] ? Json(boardDoneDay_[static_cast<std::size_t>(level)]) : Json(nullptr);
    summary["boardFinishedOnDay"] = finished;
    summary["earned"] = Ordered(earnedTotal_, CampaignBooks::EarnedSources());
    summary["spent"] = Ordered(spentTotal_, CampaignBooks::SpentSinks());
    summary["won"] = won_;
    summary["lost"] = lost_;
    out << summary.dump() << '\n';
    return std::nullopt;
}

void Campaign::PlayDay(int day, std::ostream& out) {
    const std::string date = DateOf(day);
    SetClock(day);
    // Every match that is not a win is added to dayLost_, a timeout included.
    dayWon_ = dayLost_ = 0;
    dayMatches_ = Json::array();
    Morning(day, date);
    PlayMatches(day);
    Evening(date);
    CloseDay(day, date, out);
}

void Campaign::Morning(int day, const std::string& date) {
    auto store = OpenSave(options_.dataDir, books_);
    // Must read the store before it is moved into the MenuRun below.
    books_.StartDay(Holdings::Of(store->All()));
    itemsStart_ = books_.start();
    const OutsideServices services(remoteConfig_, options_.remoteConfig, options_.ads);
    Purchaser::UseService(std::make_shared<engine::LocalPurchaseService>(options_.purchases, options_.dataDir / "purchases.account"));
    {
        // The inner block ends the menu before the purchase service is taken away.
        ResetRunWideValues();
        MenuRun menu(std::move(store), options_.contentDir, std::nullopt, options_.seed + static_cast<std::uint32_t>(day));
        if (!menu.OpenMapSelect()) throw std::runtime_error("day " + std::to_string(day) + ": the menu did not open its map selection");
        MenuErrands errands(menu, books_, date);
        errands.ClaimDailyGift(options_.afterDailyClaim);
        // The codes take turns: with three of them, day 4 uses the first again. The test for an
        // empty list also prevents a remainder by zero.
        if (!options_.giftCodes.empty())
            errands.RedeemGiftCode(options_.giftCodes[static_cast<std::size_t>(day - 1) % options_.giftCodes.size()]);
        errands.WatchFreeVideo(options_.ads);
        // Buys on days 1, 8, 15 and so on. A declining store is still asked; only the Fail answer
        // skips the purchase.
        if (options_.purchases != engine::PurchaseAnswer::Fail && (day - 1) % kPurchaseEvery == 0) errands.BuyProduct(kGcoinPack);
        errands.ClaimQuests();
        // Comes last, after the errands that can bring in Gcoin.
        errands.BuyItems(NextUpgradePrice());
    }
    Purchaser::UseService(nullptr);
}

Campaign::Target Campaign::NextTarget() const {
    // Takes the first unfinished board from normal upwards. The level must be set before
    // GetMapTarget, and the returned difficulty is one lower because it counts from 0.
    for (int level = 1; level <= 3; ++level) {
        GameData::levelGcoin = level;
        if (!BoardDone(level)) return Target{level - 1, GameState::GetMapTarget({})};
    }
    // Every board is done: the very hard map with the fewest stars.
    GameData::levelGcoin = 3;
    Target weakest{2, 1};
    // The strict comparison keeps the lowest number on a tie: stars of 3, 2, 2 pick map 2.
    for (int map = 2; map <= LastRegularMap(); ++map)
        if (GameState::GetStar(map) < GameState::GetStar(weakest.map)) weakest.map = map;
    return weakest;
}

// Needs the save in use, as it is inside WithSave. A board with a day or a mark is passed over, so
// the first day it was finished stays.
void Campaign::RecordBoards() {
    for (int level = 1; level <= 3; ++level)
        if (!boardDoneDay_[static_cast<std::size_t>(level - 1)] && BoardDone(level))
            boardDoneDay_[static_cast<std::size_t>(level - 1)] = -1;  // marked; the day is set by CloseDay
}

void Campaign::PlayMatches(int day) {
    for (int k = 0; k < options_.matchesPerDay; ++k) {
        // Asked again before each match, so the result of the one before already counts.
        const Target target = WithSave(options_.dataDir, books_, [&] { return NextTarget(); });
        MatchOptions o;
        o.map = target.map;
        o.difficulty = static_cast<Difficulty>(target.difficulty);
        o.bot = options_.bot;
        // Gives successive matches successive seeds: with seed 1 and 3 matches a day, day 1 uses
        // 1003 to 1005 and day 2 starts at 1006.
        o.seed = options_.seed * 1000 + static_cast<std::uint32_t>(day * options_.matchesPerDay + k);
        o.dataDir = options_.dataDir;
        o.contentDir = options_.contentDir;
        o.remoteConfig = options_.remoteConfig;
        o.ads = options_.ads;
        o.maxSeconds = options_.matchSeconds;
        o.fromMenu = o.botPlaysMenu = true;
        MenuPlayer player(std::make_unique<UpgradeBuyer>(MakeBot(o.bot, o.seed)), o.map, o.difficulty);
        MatchWatch watch(player, books_);
        InvariantChecker checker;
        Replay header = NewReplay(o);
        // Puts the campaign's date in the replay header, because the clock was set by SetClock and
        // not by the match options.
        header.clock = engine::LocalClock::Now();
        ReplayRecorder recorder(replay_, header);
        MatchObserver* observers[] = {&recorder, &watch, &checker};
        ResetRunWideValues();
        const MatchResult result = PlayMatch(o, player, observers);
        // Comes before the checks below, so the replay is finished when one of them throws or
        // books a fault.
        recorder.Finish(o, result);
        if (!player.problem().empty()) throw std::runtime_error("day " + std::to_string(day) + ": " + player.problem());
        if (!result.failure.empty()) books_.Break("match rules", result.failure);
        if (!result.unsavedReason.empty()) books_.Break(CampaignBooks::kIntegrityRule, result.unsavedReason);
        (result.result == "win" ? dayWon_ : dayLost_) += 1;
        dayMatches_.push_back(Json{{"map", o.map}, {"difficulty", DifficultyName(o.difficulty)}, {"result", result.result},
                                   {"stars", result.stars}});
        // Adds the spending back to get the income: from 100 to 90 Gcoin with 40 spent means 30
        // earned.
        books_.Match(watch.now.gcoin - watch.start.gcoin + watch.spent, watch.given, watch.used);
    }
}

void Campaign::Evening(const std::string& date) {
    const OutsideServices services(remoteConfig_, options_.remoteConfig, options_.ads);
    ResetRunWideValues();
    MenuRun menu(OpenSave(options_.dataDir, books_), options_.contentDir, std::nullopt, options_.seed);
    if (!menu.OpenMapSelect()) throw std::runtime_error(date + ": the menu did not open its map selection");
    // Claims quests a second time, now that the day's matches are in the save.
    MenuErrands(menu, books_, date).ClaimQuests();
}

void Campaign::CloseDay(int day, const std::string& date, std::ostream& out) {
    Json line{{"day", day}, {"date", date}};
    Holdings end;
    WithSave(options_.dataDir, books_, [&] {
        line.update(Boards());
        RecordBoards();
        end = Holdings::Now();
        // Hands over the whole store while it is still in use, since WithSave lets go of it right
        // after.
        books_.CloseDay(engine::PlayerPrefs::Store().All());
        return 0;
    });
    // Turns the marks of RecordBoards into today's number; finished days are above 0 and stay.
    for (int& done : boardDoneDay_)
        if (done < 0) done = day;
    line["gcoinStart"] = books_.start().gcoin;
    line["gcoinEnd"] = end.gcoin;
    line["earned"] = Ordered(books_.earned(), CampaignBooks::EarnedSources());
    line["spent"] = Ordered(books_.spent(), CampaignBooks::SpentSinks());
    line["itemsStart"] = Items(itemsStart_.items);
    line["itemsEnd"] = Items(end.items);
    line["itemsGained"] = Items(books_.itemsGained());
    line["itemsUsed"] = Items(books_.itemsUsed());
    line["won"] = dayWon_;
    line["lost"] = dayLost_;
    line["matches"] = dayMatches_;
    // Flushed so that the day's line is out even if a later day ends in an exception.
    out << line.dump() << '\n' << std::flush;
    // books_ holds the figures of one day, so the campaign totals have to be added up here before
    // the next StartDay.
    for (const auto& [source, gcoin] : books_.earned()) earnedTotal_[source] += gcoin;
    for (const auto& [sink, gcoin] : books_.spent()) spentTotal_[sink] += gcoin;
    won_ += dayWon_;
    lost_ += dayLost_;
}
