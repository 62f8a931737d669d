/*
 * Checks a content folder and, when it has no faults, prints a one-line verdict or a summary per
 * map. CheckGameContent loads the folder and collects the faults; if there are some, they go to
 * err and nothing is written to out. The summary is first built as JSON, with the game's maps and
 * the other map files apart, and the plain lines are then read from that JSON. Path figures come
 * from building each map in a headless run, the other figures from the loaded data.
 */
#include "app/validate_command.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <numeric>
#include <optional>
#include <ostream>
#include <system_error>

#include "match/enemy_roads.h"
#include "platform/headless/headless_runner.h"
#include "scenes/content_dir.h"
#include "scenes/game_content.h"
#include "scenes/map_loader.h"
#include "scenes/map_template.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

const char* kUsage =
    "usage: roadguard validate [DIR] [--summary [--json]]\n"
    "\n"
    "Checks every map (DIR/maps/*.tmj) and its waves (DIR/waves/*.json) and prints each fault as\n"
    "\"FILE: PATH: message\". DIR defaults to the game's content folder. The game's maps are\n"
    "map01, map02, ... up to the first missing number; other map files are checked and named apart.\n"
    "\n"
    "  --summary   per map: roads, sea roads, paths, waves and enemies (the other map files last)\n"
    "  --json      with --summary: the summary as JSON, with points and alarm index per path\n"
    "              and the pool size per enemy kind\n";

struct Options {
    // Empty until a folder is named, which also lets ParseOptions notice a second one.
    std::optional<fs::path> dir;
    bool summary = false;
    bool json = false;
};

// None, after saying why on `err`, when the command line is wrong.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::ostream& err) {
    Options options;
    for (const std::string& arg : args) {
        if (arg == "--summary") {
            options.summary = true;
        } else if (arg == "--json") {
            options.json = true;
        } else if (arg.starts_with("-") || options.dir) {
            // Reached for an unknown option and for a second folder alike: "validate a b" stops at
            // b.
            err << "roadguard validate: unexpected \"" << arg << "\"\n" << kUsage;
            return std::nullopt;
        } else {
            options.dir = arg;
        }
    }
    // Tested after the loop, so --json may stand before --summary.
    if (options.json && !options.summary) {
        err << "roadguard validate: --json goes with --summary\n" << kUsage;
        return std::nullopt;
    }
    return options;
}

// The two lists run in step: index i in both is the same road path.
struct PathFigures {
    std::vector<std::size_t> points;
    std::vector<int> alarmIndex;
};

// Builds the map's network as a match would (fixed seed) and reads its paths.
PathFigures BuildPaths(const MapData& map) {
    // The runner has to exist before the map is built and must outlive the reads below. EnemyRoads
    // is read only after the template is active and one frame has run.
    engine::HeadlessRunner run;
    BuildMapTemplate(map)->SetActive(true);
    run.RunFrame();
    PathFigures figures;
    for (int i = 0; i < static_cast<int>(EnemyRoads::roadPaths.size()); ++i) {
        figures.points.push_back(EnemyRoads::GetPointOnRoad(i).size());
        figures.alarmIndex.push_back(EnemyRoads::GetAlarmIndex(i));
    }
    return figures;
}

// Keeps the order of the waves. A wave with entries of 5 and 3 enemies gives 8, and one without
// entries gives 0.
std::vector<int> EnemiesPerWave(const MapWaves& data) {
    std::vector<int> enemies;
    for (const auto& wave : data.parameterMap)
        enemies.push_back(std::accumulate(wave.enemiesSortedInWave.begin(), wave.enemiesSortedInWave.end(), 0,
                                          [](int sum, const WaveEntry& e) { return sum + e.numberEnemy; }));
    return enemies;
}

// Sea roads are part of map.roads too, so "roads 4 (sea 1)" means four in all, not five.
int SeaRoads(const MapData& map) {
    return static_cast<int>(
        std::count_if(map.roads.begin(), map.roads.end(), [](const RoadData& r) { return r.isSea; }));
}

json MapSummary(const MapContent& content) {
    const PathFigures paths = BuildPaths(content.map);
    // Starts as an object so that a map without pools prints {} and not null. The kinds become
    // text because JSON keys must be strings.
    json pools = json::object();
    for (const auto& [kind, size] : PoolSizePerKind(content.waves.dataMap)) pools[std::to_string(kind)] = size;
    return {{"map", content.map.name},
            {"roads", content.map.roads.size()},
            {"seaRoads", SeaRoads(content.map)},
            {"paths", paths.points.size()},
            {"pointsPerPath", paths.points},
            {"alarmIndexPerPath", paths.alarmIndex},
            {"waves", content.waves.dataMap.parameterMap.size()},
            {"enemiesPerWave", EnemiesPerWave(content.waves.dataMap)},
            {"poolSizePerKind", pools}};
}

json MapSummaries(const std::vector<MapContent>& maps) {
    json all = json::array();
    for (const MapContent& content : maps) all.push_back(MapSummary(content));
    return all;
}

void PrintSummaryLines(const json& maps, std::ostream& out) {
    for (const json& map : maps) {
        const auto& enemies = map["enemiesPerWave"];
        // The name is fetched as a std::string because streaming a JSON string would print its
        // quotes; the numbers can be streamed as they are.
        out << map["map"].get<std::string>() << ": roads " << map["roads"] << " (sea " << map["seaRoads"] << "), paths "
            << map["paths"] << ", waves " << map["waves"] << ", enemies "
            << std::accumulate(enemies.begin(), enemies.end(), 0, [](int s, const json& n) { return s + n.get<int>(); })
            << '\n';
    }
}

void PrintSummary(const CheckedContent& checked, bool asJson, std::ostream& out) {
    const json game = MapSummaries(checked.gameMaps);
    const json other = MapSummaries(checked.otherMaps);
    if (asJson) {
        out << json{{"maps", game}, {"otherMaps", other}}.dump(2) << '\n';
        return;
    }
    PrintSummaryLines(game, out);
    // Leaves out the heading when there is nothing to list under it.
    if (other.empty()) return;
    out << "other map files (not played by the game):\n";
    PrintSummaryLines(other, out);
}

// "content OK: the game's 38 maps (map01 to map38) in DIR; other map files checked: maps/test_three_roads.tmj"
void PrintVerdict(const CheckedContent& checked, const fs::path& dir, std::ostream& out) {
    // The game's maps are numbered from 1 without a gap, so their count is also the number of the
    // last one. A single map prints just its own name, without the "to" part.
    const std::size_t maps = checked.gameMaps.size();
    out << "content OK: the game's " << maps << (maps == 1 ? " map" : " maps") << " (" << CampaignMapName(1);
    if (maps > 1) out << " to " << CampaignMapName(static_cast<int>(maps));
    out << ") in " << dir.generic_string();
    for (std::size_t i = 0; i < checked.otherNames.size(); ++i)
        out << (i == 0 ? "; other map files checked: " : ", ") << "maps/" << checked.otherNames[i] << ".tmj";
    out << '\n';
}

}  // namespace

int RunValidateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (std::find(args.begin(), args.end(), "--help") != args.end() ||
        std::find(args.begin(), args.end(), "-h") != args.end()) {
        out << kUsage;
        return 0;
    }
    const auto options = ParseOptions(args, err);
    if (!options) return 2;
    const fs::path dir = options->dir.value_or(FindContentDir());
    // With an error code is_directory reports trouble without throwing. A plain file at this path
    // gives false with no error, so the message then ends at the path.
    std::error_code error;
    if (!fs::is_directory(dir, error)) {
        err << "roadguard validate: no content folder at " << dir.generic_string()
            << (error ? ": " + error.message() : "") << '\n';
        return 1;
    }
    const CheckedContent checked = CheckGameContent(dir);
    for (const ContentFault& fault : checked.faults) err << fault.ToString() << '\n';
    // Stopping here means that BuildPaths only meets content in which no fault was found.
    if (!checked.faults.empty()) {
        err << checked.faults.size() << (checked.faults.size() == 1 ? " fault" : " faults") << " in "
            << dir.generic_string() << '\n';
        return 1;
    }
    if (options->summary) {
        PrintSummary(checked, options->json, out);
    } else {
        PrintVerdict(checked, dir, out);
    }
    return 0;
}
