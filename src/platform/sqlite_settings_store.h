#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/memory_settings_store.h"
#include "platform/settings_store.h"

struct sqlite3_stmt;

namespace engine {

// Settings in one SQLite file (table `prefs`), read from memory and written through at once.
// A file that cannot serve as a settings store is renamed "<file>.damaged-<UTC time>" and replaced
// by an empty store; RecoveryMessage() then says so, and the same line goes to Log::Error. Damage
// that only a write finds sets the file aside then, and a fresh file goes on with the values read.
class SqliteSettingsStore final : public SettingsStore {
public:
    static constexpr const char* kFileName = "roadguard.db";

    // Throws std::runtime_error when no store can be made at `file` at all (missing folder, no rights,
    // file locked by another program).
    static std::unique_ptr<SqliteSettingsStore> Open(const std::filesystem::path& file);
    // $XDG_DATA_HOME/roadguard, else ~/.local/share/roadguard; created when missing.
    static std::filesystem::path DefaultDataFolder();

    ~SqliteSettingsStore() override;
    SqliteSettingsStore(const SqliteSettingsStore&) = delete;
    SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

    std::optional<PrefValue> Get(const std::string& key) const override;
    void Set(const std::string& key, const PrefValue& value) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    std::vector<PrefEntry> All() const override;

    const std::filesystem::path& Path() const { return path_; }
    // Empty unless the file was set aside when it was opened.
    const std::string& RecoveryMessage() const { return recoveryMessage_; }
    // Empty unless the last write failed; a failed write leaves both the file and memory unchanged.
    const std::string& LastWriteError() const { return lastWriteError_; }

private:
    struct Connection;

    static std::unique_ptr<Connection> Connect(const std::filesystem::path& file, MemorySettingsStore& cache);

    explicit SqliteSettingsStore(std::filesystem::path path);
    void Recover(const std::string& reason);
    bool Commit(sqlite3_stmt* statement, const char* action, const std::string& key);
    bool Upsert(const std::string& key, const PrefValue& value);
    // Runs a write; when it finds the file damaged, moves to a fresh file with the values kept.
    template <class Write>
    void WriteThrough(Write write);

    std::filesystem::path path_;
    std::string recoveryMessage_;
    std::string lastWriteError_;
    MemorySettingsStore cache_;
    std::unique_ptr<Connection> connection_;
};

}  // namespace engine
