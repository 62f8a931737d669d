#include "app/simulate_command.h"

#include <charconv>
#include <optional>
#include <ostream>

#include "app/match_session.h"
#include "platform/sqlite_settings_store.h"
#include "scenes/content_dir.h"
#include "scenes/content_error.h"

namespace {

const char* kUsage =
    "usage: roadguard simulate --map N [--difficulty normal|hard|veryHard] [--bot reference|idle]\n"
    "                          [--seed S] [--data-dir DIR] [--content DIR] [--max-seconds T]\n"
    "Plays one match headless and prints its result as one JSON object.\n";

template <class T>
bool ParseNumber(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

std::optional<EnumLevelMap> ParseDifficulty(const std::string& name) {
    if (name == "normal") return EnumLevelMap::normal;
    if (name == "hard") return EnumLevelMap::hard;
    if (name == "veryHard") return EnumLevelMap::veryHard;
    return std::nullopt;
}

// Fills options from the words; an error message when they are wrong.
std::optional<std::string> Parse(const std::vector<std::string>& args, MatchOptions& o, bool& mapGiven) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (i + 1 >= args.size()) return flag + " needs a value";
        const std::string& value = args[++i];
        bool ok = true;
        if (flag == "--map") {
            ok = ParseNumber(value, o.map) && o.map >= 1;
            mapGiven = true;
        } else if (flag == "--difficulty") {
            const auto d = ParseDifficulty(value);
            ok = d.has_value();
            if (d) o.difficulty = *d;
        } else if (flag == "--bot") {
            o.bot = value;
            ok = MakeBot(value) != nullptr;
        } else if (flag == "--seed") {
            ok = ParseNumber(value, o.seed);
        } else if (flag == "--data-dir") {
            o.dataDir = value;
        } else if (flag == "--content") {
            o.contentDir = value;
        } else if (flag == "--max-seconds") {
            ok = ParseNumber(value, o.maxSeconds) && o.maxSeconds > 0;
        } else {
            return "unknown option " + flag;
        }
        if (!ok) return "bad value for " + flag + ": \"" + value + "\"";
    }
    return std::nullopt;
}

}  // namespace

int RunSimulateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    for (const auto& a : args)
        if (a == "--help" || a == "-h") {
            out << kUsage;
            return 0;
        }
    MatchOptions options;
    bool mapGiven = false;
    if (const auto problem = Parse(args, options, mapGiven)) {
        err << "roadguard simulate: " << *problem << '\n' << kUsage;
        return 2;
    }
    if (!mapGiven) {
        err << "roadguard simulate: --map is required\n" << kUsage;
        return 2;
    }
    if (options.dataDir.empty()) options.dataDir = engine::SqliteSettingsStore::DefaultDataFolder();
    if (options.contentDir.empty()) options.contentDir = FindContentDir();
    try {
        const auto bot = MakeBot(options.bot);
        const MatchResult result = PlayMatch(options, *bot);
        out << MatchResultJson(options, result) << '\n';
        return result.result == "timeout" ? 3 : 0;
    } catch (const ContentError& e) {
        err << "roadguard simulate: bad content:\n" << e.what() << '\n';
    } catch (const std::exception& e) {
        err << "roadguard simulate: " << e.what() << '\n';
    }
    return 1;
}
