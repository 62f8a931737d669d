// Writes settings without end for the kill test: "k<i>" = i, then "last" = i, each its own commit,
// continuing after the "last" already in the store. After both commits of i it writes i to stdout as
// one raw int, so the test knows what must survive. It stops only when killed or when stdout closes.

#include <unistd.h>

#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <variant>

#include "platform/sqlite_settings_store.h"

namespace {

using engine::SqliteSettingsStore;

int FirstIndex(const SqliteSettingsStore& store) {
    const std::optional<engine::PrefValue> last = store.Get("last");
    return last ? std::get<int>(*last) + 1 : 0;
}

bool Report(int index) { return ::write(STDOUT_FILENO, &index, sizeof index) == static_cast<ssize_t>(sizeof index); }

int WriteForever(SqliteSettingsStore& store) {
    for (int i = FirstIndex(store);; ++i) {
        store.Set("k" + std::to_string(i), i);
        if (store.LastWriteError().empty()) store.Set("last", i);
        if (!store.LastWriteError().empty()) {
            std::fprintf(stderr, "store_writer: %s\n", store.LastWriteError().c_str());
            return 2;
        }
        if (!Report(i)) return 0;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: store_writer STORE_FILE\n");
        return 1;
    }
    try {
        const auto store = SqliteSettingsStore::Open(argv[1]);
        if (!store->RecoveryMessage().empty()) {
            std::fprintf(stderr, "store_writer: %s\n", store->RecoveryMessage().c_str());
            return 2;
        }
        return WriteForever(*store);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "store_writer: %s\n", error.what());
        return 2;
    }
}
