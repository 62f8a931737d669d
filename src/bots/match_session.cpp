/*
 * Plays one match from store to result. PlayMatch opens the store, settles which bot plays and
 * builds the runner; RunFrames then steps bot, engine, tally and observers in that order until
 * something ends the match. The tally supplies the result, and PlayMatch adds coins, store
 * messages and wall time before releasing the store. The rest turns results and difficulties into
 * text and back.
 */
#include "bots/match_session.h"

#include <chrono>
#include <cmath>
#include <ostream>
#include <nlohmann/json.hpp>

#include "bots/match_tally.h"
#include "bots/menu_player.h"
#include "bots/menu_run.h"
#include "platform/memory_settings_store.h"
#include "platform/player_prefs.h"
#include "platform/sqlite_settings_store.h"
#include "progress/game_data.h"
#include "progress/inventory.h"
#include "scenes/game_scenes.h"
#include "scenes/outside_services.h"

namespace {

// Indexed by the Difficulty value, so the order must follow the enum.
constexpr const char* kDifficultyNames[] = {"normal", "hard", "veryHard"};
constexpr std::uint64_t kBackToMenuFrames = 60 * 60;  // a minute at the usual frame rate

std::shared_ptr<engine::SettingsStore> OpenStore(const MatchOptions& options) {
    if (!options.store) {
        std::filesystem::create_directories(options.dataDir);
        return engine::SqliteSettingsStore::Open(options.dataDir / engine::SqliteSettingsStore::kFileName);
    }
    // The entries are copied into a new store, so the match's writes do not reach options.store
    // and the same options can be played again.
    auto store = std::make_shared<engine::MemorySettingsStore>();
    for (const engine::PrefEntry& entry : *options.store) store->Set(entry.key, entry.value);
    return store;
}

// Real time is tested too because game time stands still in a paused match, which would otherwise
// run on without maxFrames.
bool OutOfTime(const engine::Engine& engine, const MatchOptions& options) {
    return engine.gameTime() >= options.maxSeconds || engine.realTime() >= options.maxSeconds ||
           (options.maxFrames && engine.frameCount() >= *options.maxFrames);
}

// Runs frames until the match is decided, the time is up, an observer stops it or the loop ends.
MatchResult RunFrames(engine::HeadlessRunner& run, const MatchOptions& options, MatchBot& bot,
                      std::span<MatchObserver* const> observers, MatchTally& tally, const FrameLoop& loop) {
    std::optional<std::string> failure;
    const engine::Engine& engine = run.engine();
    // A bot that made its way to the match goes back to the menu's map selection after it, in the
    // time the end panel gives it at most.
    std::optional<std::uint64_t> decidedAt;
    // Not a pure test: the first call that finds the match decided notes the frame, and the way
    // back to the menu is timed from there. Without botPlaysMenu the match is over at once; with
    // it, when the map selection opens or more than 3600 frames have passed.
    const auto over = [&] {
        if (!tally.decided()) return false;
        if (!decidedAt) decidedAt = engine.frameCount();
        return !options.botPlaysMenu || MapSelectOpen() || engine.frameCount() - *decidedAt > kBackToMenuFrames;
    };
    const auto frame = [&] {
        // Tested before the frame as well, so a loop that calls again after a false runs nothing
        // more.
        if (over() || failure || OutOfTime(engine, options)) return false;
        bot.BeforeFrame(run);
        run.RunFrame();
        tally.AfterFrame();
        // The first failure is kept, and the observers after it are not asked any more.
        for (MatchObserver* observer : observers)
            if (!failure) failure = observer->AfterFrame();
        return !over() && !failure && !OutOfTime(engine, options);
    };
    bool ended = true;
    // A plain run always goes to its end; only a caller's loop can return false and mark the match
    // closed.
    if (loop)
        ended = loop(run, frame);
    else
        while (frame()) {
        }
    MatchResult result = tally.Read(engine);
    if (!ended) result.result = "closed";
    // Comes after the closed case on purpose: when both hold, the failure decides the result.
    if (failure) {
        result.result = "broken";
        result.failure = *failure;
    }
    return result;
}

// Stops a run through the menu that cannot reach the match asked for.
class MenuProblem : public MatchObserver {
public:
    // Keeps a reference, so the player must outlive this observer; PlayMatch declares the player
    // first.
    explicit MenuProblem(const MenuPlayer& player) : player_(player) {}
    std::optional<std::string> AfterFrame() override {
        if (player_.problem().empty()) return std::nullopt;
        return player_.problem();
    }

private:
    const MenuPlayer& player_;
};

}  // namespace

MatchResult PlayMatch(const MatchOptions& options, MatchBot& bot, std::span<MatchObserver* const> observers,
                      const FrameLoop& loop) {
    const auto wallStart = std::chrono::steady_clock::now();
    const auto store = OpenStore(options);
    engine::PlayerPrefs::Use(store);
    // Copied before the map and difficulty are written below, so a recording starts from the store
    // as it was found.
    const std::vector<engine::PrefEntry> startingStore = store->All();
    for (MatchObserver* observer : observers) observer->OnStart(startingStore);
    const GameContent content = LoadGameContent(options.contentDir);
    const OutsideServices services(content.remoteConfig, options.remoteConfig, options.ads);
    GameData::xGcoin = 1;
    std::optional<MenuPlayer> menuPlayer;
    std::optional<MenuProblem> menuProblem;
    std::vector<MatchObserver*> watchers(observers.begin(), observers.end());
    // Three ways in. From the menu without botPlaysMenu, a MenuPlayer wraps a new bot made from
    // options.bot, and the `bot` argument is not used. From the menu with it, `bot` plays
    // throughout and nothing is preset. Otherwise the map and difficulty are written to the store
    // and the menu is passed by.
    if (options.fromMenu && !options.botPlaysMenu) {
        menuPlayer.emplace(MakeBot(options.bot, options.seed), options.map, options.difficulty);
        // Added to the watchers only: it needs just AfterFrame, while the input and pause hooks
        // below go to the caller's observers.
        watchers.push_back(&menuProblem.emplace(*menuPlayer));
    } else if (!options.fromMenu) {
        GameData::SetLevelMap(options.difficulty);
        engine::PlayerPrefs::SetInt("Map", options.map);
    }
    MatchBot& player = menuPlayer ? static_cast<MatchBot&>(*menuPlayer) : bot;
    const int gcoinBefore = Inventory::GetCoin();

    MatchResult result;
    MatchTally tally;  // outlives the match scene, whose dispatcher calls it
    {
        engine::HeadlessRunner run(engine::EngineConfig{options.seed}, options.frameTime);
        run.SetInputObserver([observers](std::uint64_t frame, const engine::InputState& input) {
            for (MatchObserver* observer : observers) observer->OnFrameInput(frame, input);
        });
        run.SetPauseObserver([observers](std::uint64_t frame, bool paused) {
            for (MatchObserver* observer : observers) observer->OnApplicationPause(frame, paused);
        });
        RegisterGameScenes(run.engine(), content,
                           options.fromMenu ? FirstMenuVisit::ShowMenu : FirstMenuVisit::GoToStoredMap);
        run.engine().scenes().LoadNow("Start");
        result = RunFrames(run, options, player, watchers, tally, loop);
    }
    // RunFrames reports a menu problem as a broken match; here it becomes an exception instead,
    // after the store is released.
    if (menuPlayer && !menuPlayer->problem().empty()) {
        engine::PlayerPrefs::Use(nullptr);
        throw std::runtime_error(menuPlayer->problem());
    }
    result.gcoinBefore = gcoinBefore;
    result.gcoinAfter = Inventory::GetCoin();
    result.storeNotices = store->TakeNotices();
    result.unsavedReason = store->UnsavedReason();
    engine::PlayerPrefs::Use(nullptr);
    result.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
    return result;
}

// Notices alone give false; the return value speaks only of unsaved progress.
bool ReportStore(const MatchResult& result, const std::string& prefix, std::ostream& err) {
    for (const std::string& notice : result.storeNotices) err << prefix << notice << '\n';
    if (result.unsavedReason.empty()) return false;
    err << prefix << "the progress of this match is not saved (" << result.unsavedReason << ")\n";
    return true;
}

std::string MatchResultJson(const MatchOptions& o, const MatchResult& r) {
    // The ordered type writes the keys in the order they are set here, so moving a line changes
    // the output.
    nlohmann::ordered_json j;
    j["map"] = o.map;
    j["difficulty"] = DifficultyName(o.difficulty);
    j["seed"] = o.seed;
    j["bot"] = o.bot;
    j["result"] = r.result;
    j["stars"] = r.stars;
    j["health"] = r.health;
    j["healthDefault"] = r.healthDefault;
    j["wave"] = r.wave;
    j["waves"] = r.waves;
    j["kills"] = r.kills;
    j["moneyTotal"] = r.moneyTotal;
    j["money"] = r.money;
    j["gcoinBefore"] = r.gcoinBefore;
    j["gcoinAfter"] = r.gcoinAfter;
    nlohmann::ordered_json used = nlohmann::ordered_json::object();
    // Index 0 is written as item1, up to item8.
    for (std::size_t i = 0; i < r.itemsUsed.size(); ++i) used["item" + std::to_string(i + 1)] = r.itemsUsed[i];
    j["itemsUsed"] = used;
    j["tutorial"] = r.tutorialLessons;
    // Rounded to thousandths: 12.34567 becomes 12.346. The wall time below keeps one decimal.
    j["gameSeconds"] = std::round(r.gameSeconds * 1000) / 1000;
    j["frames"] = r.frames;
    j["wallMs"] = std::round(r.wallMs * 10) / 10;
    return j.dump();
}

// The match is exact, including case: "hard" gives the second value, "Hard" gives none.
std::optional<Difficulty> ParseDifficulty(const std::string& name) {
    for (int d = 0; d < static_cast<int>(std::size(kDifficultyNames)); ++d)
        if (name == kDifficultyNames[d]) return static_cast<Difficulty>(d);
    return std::nullopt;
}

// No range check: the value must be one of the three named above.
const char* DifficultyName(Difficulty difficulty) { return kDifficultyNames[static_cast<int>(difficulty)]; }
