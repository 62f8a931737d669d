// Any bytes found as a map file, a waves file, the enemies or the limits: the loaders either return what
// they read or throw a ContentError naming the file in every fault, never anything else; what was read
// keeps within the limits, and the enemy pools of waves that were read can be sized.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "scenes/enemy_templates.h"
#include "scenes/map_loader.h"

namespace {

namespace fs = std::filesystem;

void Require(bool condition) {
    if (!condition) std::abort();
}

// One folder per fuzzing process, reused for every input.
const fs::path& Folder() {
    static const fs::path folder = [] {
        fs::path f = fs::temp_directory_path() / ("roadguard-fuzz-map-" + std::to_string(::getpid()));
        fs::create_directories(f);
        return f;
    }();
    return folder;
}

fs::path WriteFile(const std::string& name, const std::uint8_t* data, std::size_t size) {
    const fs::path file = Folder() / name;
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return file;
}

// Runs a loader; a ContentError must name the file in every fault.
template <class Load>
void LoadOrRefuse(const fs::path& file, Load load) {
    try {
        load(file);
    } catch (const ContentError& e) {
        Require(!e.faults().empty());
        for (const ContentFault& fault : e.faults()) Require(fault.file.find(file.filename().string()) != std::string::npos);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ContentLimits limits;
    LoadOrRefuse(WriteFile("map.tmj", data, size), [&](const fs::path& f) {
        const MapData map = LoadMap(f, limits);
        Require(!map.roads.empty() && !map.gunPlaces.empty());
        Require(map.roads.size() <= static_cast<std::size_t>(limits.maxRoads));
        for (const RoadData& road : map.roads)
            Require(road.controlPoints.size() <= static_cast<std::size_t>(limits.maxRoadPoints));
        Require(map.startMoney >= 0 && map.startMoney <= limits.maxStartMoney);
    });
    LoadOrRefuse(WriteFile("waves.json", data, size), [](const fs::path& f) {
        for (const auto& [kind, count] : PoolSizePerKind(LoadWaves(f).dataMap))
            Require(count >= 0 && count <= kPoolPerKind);
    });
    LoadOrRefuse(WriteFile("enemies.json", data, size), [&](const fs::path& f) {
        for (const auto& [kind, enemy] : LoadEnemyKinds(f, limits))
            Require(enemy.hitPoints <= limits.maxHealth && enemy.getMoney >= 0 && enemy.getMoney <= limits.maxGetMoney);
    });
    LoadOrRefuse(WriteFile("limits.json", data, size), [](const fs::path& f) { LoadContentLimits(f); });
    return 0;
}
