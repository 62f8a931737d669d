/*
 * Turns the command words into match options, plays one match headless and writes its result as a
 * JSON line. Parse fills the options, then the content folder and the map number are settled, and
 * Play runs while the data folder object is alive around it. A bad command line ends with exit 2
 * before a match starts, and a standard exception during the run becomes exit 1. In Play a broken
 * rule decides the exit code ahead of an unsaved store, and that ahead of a timeout.
 */
#include "app/simulate_command.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <ostream>

#include "app/data_folder.h"
#include "app/map_number.h"
#include "bots/invariant_checker.h"
#include "bots/match_session.h"
#include "platform/player_prefs.h"
#include "platform/sqlite_settings_store.h"
#include "progress/game_data.h"
#include "progress/game_state.h"
#include "replay/replay_file.h"
#include "replay/replay_recorder.h"
#include "scenes/content_dir.h"
#include "scenes/content_error.h"

namespace {

const char* kUsage =
    "usage: roadguard simulate --map N [--difficulty normal|hard|veryHard] [--bot reference|idle|monkey]\n"
    "                          [--seed S] [--data-dir DIR] [--content DIR] [--max-seconds T]\n"
    "                          [--record FILE] [--check] [--from-menu] [--remote-config URL]\n"
    "                          [--ads fill|nofill|cancel]\n"
    "Plays one match headless and prints its result as one JSON object.\n"
    "  --data-dir DIR   the save to play with (default: a fresh one, removed afterwards)\n"
    "  --from-menu      reaches the match from the start-up scene through the menu by touches: the\n"
    "                   play button, the difficulty when it is not the save's, the map's button\n"
    "                   (--map defaults to the map the board points to)\n"
    "  --max-seconds T  stops the match as a timeout after T seconds of game time, or of real time\n"
    "                   when the game is left paused (default 3600, at most 14400)\n"
    "  --record FILE    writes the match as a replay (play it again with \"roadguard replay FILE\")\n"
    "  --check          checks the rules of the match after every frame; a broken one stops it (exit 4)\n"
    "  --remote-config URL  where the remote configuration is fetched from (http, https or file;\n"
    "                   default: the address in content/remote_config.json)\n"
    "  --ads ANSWER     how every ad answers: fill (watched to its end), nofill (the default) or cancel\n"
    "                   (closed as soon as it may be, so a video pays nothing)\n"
    "Exit 3 for a timeout, 6 when the save could not keep the match's progress.\n";

struct SimulateOptions {
    MatchOptions match;
    std::filesystem::path record;
    bool check = false;
    // Kept apart from match.map, whose value alone does not tell whether --map was given; Parse
    // and Play both decide by it.
    bool mapGiven = false;
};

// The whole text must be the number: "12" passes, "12x" fails because ptr stops at the x, and
// empty text fails with an error code. On failure from_chars leaves value as it was or holding the
// leading digits, so callers must heed the result.
template <class T>
bool ParseNumber(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// Reads one option that takes a value; false when the value is wrong.
bool ParseValue(const std::string& flag, const std::string& value, SimulateOptions& s) {
    MatchOptions& o = s.match;
    // The assignment is there for its side effect and yields true, so the answer is that of
    // ParseNumber alone.
    if (flag == "--map") return (s.mapGiven = true) && ParseNumber(value, o.map);
    if (flag == "--difficulty") {
        const auto d = ParseDifficulty(value);
        if (d) o.difficulty = *d;
        return d.has_value();
    }
    // The comma stores the name first, then tests it by building a bot that is dropped at once.
    // Play dereferences its bot without a null check, so unknown names have to be stopped here.
    if (flag == "--bot") return (o.bot = value, MakeBot(value) != nullptr);
    if (flag == "--seed") return ParseNumber(value, o.seed);
    if (flag == "--max-seconds")
        return ParseNumber(value, o.maxSeconds) && o.maxSeconds > 0 && o.maxSeconds <= kMaxReplaySeconds;
    // These text options are stored as given and fall through to the last return, which refuses an
    // empty value.
    if (flag == "--data-dir") o.dataDir = value;
    if (flag == "--content") o.contentDir = value;
    if (flag == "--record") s.record = value;
    if (flag == "--remote-config") o.remoteConfig = value;
    if (flag == "--ads") {
        const auto answer = engine::ParseAdsAnswer(value);
        if (answer) o.ads = *answer;
        return answer.has_value();
    }
    return !value.empty();
}

// Fills options from the words; an error message when they are wrong.
std::optional<std::string> Parse(const std::vector<std::string>& args, SimulateOptions& s) {
    // A new option with a value needs an entry here and a branch in ParseValue, which by itself
    // accepts an unknown flag with non-empty text.
    static const char* const kValued[] = {"--map", "--difficulty", "--bot", "--seed", "--max-seconds",
                                          "--data-dir", "--content", "--record", "--remote-config", "--ads"};
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--check") {
            s.check = true;
            continue;
        }
        if (flag == "--from-menu") {
            s.match.fromMenu = true;
            continue;
        }
        if (std::find(std::begin(kValued), std::end(kValued), flag) == std::end(kValued)) return "unknown option " + flag;
        if (i + 1 >= args.size()) return flag + " needs a value";
        // Takes the next word whatever it looks like and moves the index past it: in "--map 3
        // --check" the loop goes on at --check.
        const std::string& value = args[++i];
        if (!ParseValue(flag, value, s)) return "bad value for " + flag + ": \"" + value + "\"";
    }
    // Checked after the loop so that --map and --from-menu may come in either order.
    if (!s.mapGiven && !s.match.fromMenu) return "--map is required";
    if (s.match.fromMenu && !s.record.empty()) return "--record plays a match opened at once: leave out --from-menu";
    return std::nullopt;
}

// Through the menu with no map named, the player picks the map the board points to.
int TargetMapOfSave(const MatchOptions& o) {
    std::filesystem::create_directories(o.dataDir);
    engine::PlayerPrefs::Use(engine::SqliteSettingsStore::Open(o.dataDir / engine::SqliteSettingsStore::kFileName));
    // Difficulty counts from 0 and levelGcoin from 1, so normal becomes 1 and veryHard 3. It must
    // be set before the target is asked for.
    GameData::levelGcoin = static_cast<int>(o.difficulty) + 1;
    const int target = GameState::GetMapTarget({});
    // Takes the store out of PlayerPrefs before PlayMatch starts on the same data folder.
    engine::PlayerPrefs::Use(nullptr);
    return target;
}

int Play(SimulateOptions s, std::ostream& out, std::ostream& err) {
    if (s.match.fromMenu && !s.mapGiven) s.match.map = TargetMapOfSave(s.match);
    std::optional<ReplayRecorder> recorder;
    InvariantChecker checker;
    std::vector<MatchObserver*> observers;
    // The observer list holds plain pointers. emplace builds the recorder inside the optional,
    // which outlives PlayMatch, so the address stays good.
    if (!s.record.empty()) observers.push_back(&recorder.emplace(s.record, NewReplay(s.match)));
    if (s.check) observers.push_back(&checker);
    const auto bot = MakeBot(s.match.bot, s.match.seed);
    const MatchResult result = PlayMatch(s.match, *bot, observers);
    // Finished before the exit code is chosen, so a match stopped by a broken rule is also
    // completed as a replay before the message below names it.
    if (recorder) recorder->Finish(s.match, result);
    out << MatchResultJson(s.match, result) << '\n';
    const bool unsaved = ReportStore(result, "roadguard simulate: ", err);
    if (!result.failure.empty()) {
        err << "roadguard simulate: broken rule at " << result.failure << '\n';
        if (recorder) err << "replay it with: roadguard replay " << s.record.string() << " --check\n";
        return 4;
    }
    if (unsaved) return kExitUnsaved;
    return result.result == "timeout" ? 3 : 0;
}

}  // namespace

int RunSimulateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Looked for before parsing, so help is shown even when other words are wrong.
    for (const auto& a : args)
        if (a == "--help" || a == "-h") {
            out << kUsage;
            return 0;
        }
    SimulateOptions s;
    if (const auto problem = Parse(args, s)) {
        err << "roadguard simulate: " << *problem << '\n' << kUsage;
        return 2;
    }
    // Must come before the map check, which looks in this folder.
    if (s.match.contentDir.empty()) s.match.contentDir = FindContentDir();
    if (const auto problem = MapNumberProblem(s.match.map, s.match.contentDir)) {
        err << "roadguard simulate: " << *problem << '\n';
        return 2;
    }
    try {
        // Stays in scope until Play has returned, so a scratch folder lasts for the whole match.
        // From here on dataDir is the real path, even when no --data-dir was given.
        const DataFolder data(s.match.dataDir, DataFolder::Default::scratch);
        s.match.dataDir = data.path();
        return Play(s, out, err);
    } catch (const ContentError& e) {
        err << "roadguard simulate: bad content:\n" << e.what() << '\n';
    } catch (const std::exception& e) {
        err << "roadguard simulate: " << e.what() << '\n';
    }
    // Reached only from the two handlers above.
    return 1;
}
