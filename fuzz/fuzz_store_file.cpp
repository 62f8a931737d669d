// Any bytes found as the settings file: the store either opens them as they are or sets the file
// aside and starts fresh, never fails to open; after that a write lasts across a reopen.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "platform/sqlite_settings_store.h"

namespace {

namespace fs = std::filesystem;
using engine::PrefEntry;
using engine::PrefValue;
using engine::SqliteSettingsStore;

void Require(bool condition) {
    if (!condition) std::abort();
}

// One folder per fuzzing process, emptied before each input.
const fs::path& Folder() {
    static const fs::path folder = fs::temp_directory_path() / ("roadguard-fuzz-store-" + std::to_string(::getpid()));
    return folder;
}

bool AnySetAside(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) return true;
    return false;
}

bool SameEntries(const std::vector<PrefEntry>& a, const std::vector<PrefEntry>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // A stored NaN reads back as NaN, which equals nothing, itself included.
        if (a[i].key != b[i].key || a[i].value.index() != b[i].value.index()) return false;
        if (const float* x = std::get_if<float>(&a[i].value)) {
            const float y = std::get<float>(b[i].value);
            if (!(*x == y || (*x != *x && y != y))) return false;
        } else if (a[i].value != b[i].value) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path& folder = Folder();
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path file = folder / SqliteSettingsStore::kFileName;
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    std::vector<PrefEntry> expected;
    {
        const auto store = SqliteSettingsStore::Open(file);
        Require(store->RecoveryMessage().empty() != AnySetAside(folder));
        store->Set("fuzz", PrefValue(42));
        Require(store->LastWriteError().empty());
        expected = store->All();
    }
    const auto reopened = SqliteSettingsStore::Open(file);
    Require(reopened->RecoveryMessage().empty());
    Require(SameEntries(reopened->All(), expected));
    return 0;
}
