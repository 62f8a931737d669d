/*
 * Plays a recorded match again and tells whether it went the same way. The file supplies the
 * events for a ReplayBot, the match options and the clock; PlayMatch runs them, and Play prints
 * the result before it picks the exit code. Outcomes that rule out a comparison, such as a broken
 * rule or a closed window, are tested before the comparison itself.
 */
#include "app/replay_command.h"

#include <optional>
#include <ostream>

#include "bots/invariant_checker.h"
#include "bots/replay_bot.h"
#include "replay/content_hash.h"
#include "replay/replay_file.h"
#include "scenes/content_dir.h"
#include "scenes/content_error.h"

namespace {

const char* kUsage =
    "usage: roadguard replay FILE [--check] [--content DIR] [--window]\n"
    "Plays a recorded match again and prints its result as simulate does, plus \"stateHash\".\n"
    "  --check        checks the rules of the match after every frame, as simulate --check does\n"
    "  --content DIR  the content to play with (default: the game's)\n"
    "  --window       shows it in a window as it plays (at the recorded pace; closing the window stops it)\n"
    "Exit 0 when the match went as recorded, 5 when it went differently, 4 for a broken rule,\n"
    "6 when the save could not keep the match's progress.\n";

struct ReplayOptions {
    std::filesystem::path file;
    std::filesystem::path contentDir;
    bool check = false;
    bool window = false;
};

std::optional<std::string> Parse(const std::vector<std::string>& args, ReplayOptions& o) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        if (word == "--check") {
            o.check = true;
        } else if (word == "--window") {
            o.window = true;
        } else if (word == "--content") {
            if (i + 1 >= args.size() || args[i + 1].empty()) return "--content needs a value";
            o.contentDir = args[++i];
        } else if (word.starts_with("--") || !o.file.empty()) {
            // A double-dash word that matched nothing above is an unknown option; a plain word is
            // the file the first time and an error the second.
            return "unexpected \"" + word + "\"";
        } else {
            o.file = word;
        }
    }
    if (o.file.empty()) return "which replay file?";
    return std::nullopt;
}

void WarnAboutOrigin(const Replay& replay, const std::filesystem::path& contentDir, std::ostream& err) {
    // A different build or different content earns only a warning. The match may still go the same
    // way, and the comparison in Play decides that.
    if (replay.build != ReplayBuildId())
        err << "roadguard replay: recorded by roadguard " << replay.build << ", this is roadguard " << ReplayBuildId()
            << ": it may play differently\n";
    const std::string contentHash = ContentHash(contentDir);
    if (replay.contentHash != contentHash)
        err << "roadguard replay: recorded with content " << replay.contentHash << ", the content in "
            << contentDir.string() << " is " << contentHash << ": it may play differently\n";
    if (replay.cutShort)
        err << "roadguard replay: the file is cut short (its recording stopped before the match ended); playing its "
            << replay.events.size() << " events, with no outcome to compare\n";
}

// The keys whose values differ, as lines for stderr; empty when the outcomes agree.
std::string Differences(const nlohmann::ordered_json& recorded, const nlohmann::ordered_json& replayed) {
    // For a key recorded as 40 and replayed as 38 the line ends "recorded 40, replayed 38". This
    // loop also catches keys the replay lacks, and the second one those the recording lacks.
    std::string lines;
    for (const auto& [key, value] : recorded.items()) {
        const auto now = replayed.find(key);
        const std::string got = now == replayed.end() ? "nothing" : now->dump();
        if (now == replayed.end() || *now != value) lines += "  " + key + ": recorded " + value.dump() + ", replayed " + got + "\n";
    }
    for (const auto& [key, value] : replayed.items())
        if (!recorded.contains(key)) lines += "  " + key + ": not recorded, replayed " + value.dump() + "\n";
    return lines;
}

int Play(const ReplayOptions& o, const FrameLoop& loop, std::ostream& out, std::ostream& err) {
    const Replay replay = ReadReplay(o.file);
    WarnAboutOrigin(replay, o.contentDir, err);
    const MatchOptions options = ReplayMatchOptions(replay, o.contentDir);
    ReplayBot bot(replay.events);
    InvariantChecker checker;
    // Holds plain pointers, so checker must live until PlayMatch returns. Without --check the list
    // stays empty and no rule is tested.
    std::vector<MatchObserver*> observers;
    if (o.check) observers.push_back(&checker);
    // Set before PlayMatch, so code that reads this clock during the match gets the recorded time
    // and not the present one.
    engine::LocalClock::Set(replay.clock);
    const MatchResult result = PlayMatch(options, bot, observers, loop);
    engine::LocalClock::Set(std::nullopt);
    // The text is parsed back to add one more key; the ordered type keeps the others in the order
    // they were written.
    auto printed = nlohmann::ordered_json::parse(MatchResultJson(options, result));
    printed["stateHash"] = result.stateHash;
    out << printed.dump() << '\n';
    // Called before an exit code is chosen, so the state of the save is looked at even when a
    // broken rule then takes precedence with 4.
    const bool unsaved = ReportStore(result, "roadguard replay: ", err);
    if (!result.failure.empty()) {
        err << "roadguard replay: broken rule at " << result.failure << '\n';
        return 4;
    }
    if (unsaved) return kExitUnsaved;
    // A match stopped by hand is incomplete and could not be held against a full outcome, so it
    // ends with 0 and no comparison.
    if (result.result == "closed") {
        err << "roadguard replay: the window was closed at frame " << result.frames << ", before the replay ended\n";
        return 0;
    }
    // With no recorded outcome, as in a file that was cut short, there is nothing to compare and
    // playing to the end counts as success.
    if (!replay.outcome) return 0;
    const std::string differences = Differences(*replay.outcome, MatchOutcome(options, result));
    if (differences.empty()) return 0;
    err << "roadguard replay: the match went differently from the recording:\n" << differences;
    return 5;
}

}  // namespace

int RunReplayCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                     const FrameLoop& windowLoop) {
    // Looked for in all the words before Parse runs, so --help works even beside an invalid
    // option.
    for (const auto& a : args)
        if (a == "--help" || a == "-h") {
            out << kUsage;
            return 0;
        }
    ReplayOptions o;
    if (const auto problem = Parse(args, o)) {
        err << "roadguard replay: " << *problem << '\n' << kUsage;
        return 2;
    }
    // An empty windowLoop means the caller has no window to offer. The command stops here instead
    // of quietly playing headless.
    if (o.window && !windowLoop) {
        err << "roadguard replay: --window is not available in this build; without it the replay plays headless\n";
        return 1;
    }
    if (o.contentDir.empty()) o.contentDir = FindContentDir();
    try {
        // Without --window an empty FrameLoop is passed, even when the caller supplied one.
        return Play(o, o.window ? windowLoop : FrameLoop{}, out, err);
    } catch (const ContentError& e) {
        err << "roadguard replay: bad content:\n" << e.what() << '\n';
    } catch (const std::exception& e) {
        err << "roadguard replay: " << e.what() << '\n';
    }
    // Both handlers end up here, so content or replay files that cannot be used give 1, apart from
    // the codes for how the match went.
    return 1;
}
