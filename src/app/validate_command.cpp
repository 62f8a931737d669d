#include "app/validate_command.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <numeric>
#include <optional>
#include <ostream>
#include <set>

#include "match/enemy_roads.h"
#include "platform/headless/headless_runner.h"
#include "scenes/content_dir.h"
#include "scenes/enemy_templates.h"
#include "scenes/game_content.h"
#include "scenes/gun_templates.h"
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
            err << "roadguard validate: unexpected \"" << arg << "\"\n" << kUsage;
            return std::nullopt;
        } else {
            options.dir = arg;
        }
    }
    if (options.json && !options.summary) {
        err << "roadguard validate: --json goes with --summary\n" << kUsage;
        return std::nullopt;
    }
    return options;
}

// The names (file stems) of the files with this extension in a folder, sorted.
std::set<std::string> Stems(const fs::path& folder, const std::string& extension) {
    std::set<std::string> stems;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file() && entry.path().extension() == extension)
            stems.insert(entry.path().stem().string());
    return stems;
}

struct Checked {
    std::vector<MapContent> gameMaps;   // map01 ... in order
    std::vector<MapContent> otherMaps;  // map files the game does not play (test maps)
    std::vector<std::string> otherNames;
    std::vector<ContentFault> faults;
};

template <class Load>
void Collect(Checked& checked, Load load) {
    try {
        load();
    } catch (const ContentError& e) {
        checked.faults.insert(checked.faults.end(), e.faults().begin(), e.faults().end());
    }
}

// Every kind a wave names must be a land kind of enemies.json, every boat kind a boat.
void CheckKinds(const WaveFile& waves, const std::map<int, EnemyKindData>& kinds, const fs::path& file,
                std::vector<ContentFault>& faults) {
    const auto& list = waves.dataMap.parameterMap;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& entries = list[i].enemiesSortedInWave;
        for (std::size_t j = 0; j < entries.size(); ++j) {
            const auto it = kinds.find(entries[j].enemyKind);
            if (it == kinds.end() || it->second.isBoat)
                faults.push_back({file.generic_string(),
                                  "waves[" + std::to_string(i) + "].entries[" + std::to_string(j) + "].kind",
                                  "kind " + std::to_string(entries[j].enemyKind) + " is no land kind of enemies.json"});
        }
    }
    for (std::size_t b = 0; b < waves.boats.size(); ++b) {
        const auto it = kinds.find(waves.boats[b]);
        if (it == kinds.end() || !it->second.isBoat)
            faults.push_back({file.generic_string(), "boats[" + std::to_string(b) + "]",
                              "kind " + std::to_string(waves.boats[b]) + " is no boat of enemies.json"});
    }
}

Checked CheckContent(const fs::path& dir) {
    Checked checked;
    std::map<int, EnemyKindData> kinds;
    Collect(checked, [&] { kinds = LoadEnemyKinds(dir / "enemies.json"); });
    const auto gunFaults = ValidateGuns(dir / "guns.json");
    checked.faults.insert(checked.faults.end(), gunFaults.begin(), gunFaults.end());
    const auto maps = Stems(dir / "maps", ".tmj");
    const auto waves = Stems(dir / "waves", ".json");
    if (maps.empty()) checked.faults.push_back({(dir / "maps").generic_string(), "$", "no map files (*.tmj)"});
    const int gameMaps = CampaignMapCount(dir);
    if (!maps.empty() && gameMaps == 0)
        checked.faults.push_back({(dir / "maps").generic_string(), "$", "no campaign map (maps/map01.tmj)"});
    std::set<std::string> gameNames;
    for (int m = 1; m <= gameMaps; ++m) gameNames.insert(CampaignMapName(m));
    for (const std::string& name : maps) {
        if (waves.contains(name)) {
            Collect(checked, [&] {
                auto& into = gameNames.contains(name) ? checked.gameMaps : checked.otherMaps;
                into.push_back(LoadMapContent(dir, name));
                if (!kinds.empty()) CheckKinds(into.back().waves, kinds, dir / "waves" / (name + ".json"), checked.faults);
                if (!gameNames.contains(name)) checked.otherNames.push_back(name);
            });
            continue;
        }
        const fs::path file = dir / "maps" / (name + ".tmj");
        Collect(checked, [&] { LoadMap(file); });
        checked.faults.push_back({file.generic_string(), "$", "no wave file waves/" + name + ".json"});
    }
    for (const std::string& name : waves) {
        if (maps.contains(name)) continue;
        const fs::path file = dir / "waves" / (name + ".json");
        Collect(checked, [&] { LoadWaves(file); });
        checked.faults.push_back({file.generic_string(), "$", "no map file maps/" + name + ".tmj"});
    }
    return checked;
}

struct PathFigures {
    std::vector<std::size_t> points;
    std::vector<int> alarmIndex;
};

// Builds the map's network as a match would (fixed seed) and reads its paths.
PathFigures BuildPaths(const MapData& map) {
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

std::vector<int> EnemiesPerWave(const MapWaves& data) {
    std::vector<int> enemies;
    for (const auto& wave : data.parameterMap)
        enemies.push_back(std::accumulate(wave.enemiesSortedInWave.begin(), wave.enemiesSortedInWave.end(), 0,
                                          [](int sum, const WaveEntry& e) { return sum + e.numberEnemy; }));
    return enemies;
}

int SeaRoads(const MapData& map) {
    return static_cast<int>(
        std::count_if(map.roads.begin(), map.roads.end(), [](const RoadData& r) { return r.isSea; }));
}

json MapSummary(const MapContent& content) {
    const PathFigures paths = BuildPaths(content.map);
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
        out << map["map"].get<std::string>() << ": roads " << map["roads"] << " (sea " << map["seaRoads"] << "), paths "
            << map["paths"] << ", waves " << map["waves"] << ", enemies "
            << std::accumulate(enemies.begin(), enemies.end(), 0, [](int s, const json& n) { return s + n.get<int>(); })
            << '\n';
    }
}

void PrintSummary(const Checked& checked, bool asJson, std::ostream& out) {
    const json game = MapSummaries(checked.gameMaps);
    const json other = MapSummaries(checked.otherMaps);
    if (asJson) {
        out << json{{"maps", game}, {"otherMaps", other}}.dump(2) << '\n';
        return;
    }
    PrintSummaryLines(game, out);
    if (other.empty()) return;
    out << "other map files (not played by the game):\n";
    PrintSummaryLines(other, out);
}

// "content OK: the game's 38 maps (map01 to map38) in DIR; other map files checked: maps/test_three_roads.tmj"
void PrintVerdict(const Checked& checked, const fs::path& dir, std::ostream& out) {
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
    if (!fs::is_directory(dir)) {
        err << "roadguard validate: no content folder at " << dir.generic_string() << '\n';
        return 1;
    }
    const Checked checked = CheckContent(dir);
    for (const ContentFault& fault : checked.faults) err << fault.ToString() << '\n';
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
