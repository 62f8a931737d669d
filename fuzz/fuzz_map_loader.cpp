// Any bytes found as a map file or a waves file: the loaders either return what they read or throw a
// ContentError naming the file in every fault, never anything else; and the enemy pools of waves that
// were read can be sized.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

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
    LoadOrRefuse(WriteFile("map.tmj", data, size), [](const fs::path& f) { LoadMap(f); });
    LoadOrRefuse(WriteFile("waves.json", data, size), [](const fs::path& f) {
        for (const auto& [kind, count] : PoolSizePerKind(LoadWaves(f).dataMap)) Require(count >= 0);
    });
    return 0;
}
