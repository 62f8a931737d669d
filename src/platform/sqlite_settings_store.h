#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/memory_settings_store.h"
#include "platform/save_folder_lock.h"
#include "platform/settings_store.h"

struct sqlite3_stmt;

namespace engine {

// Settings in one SQLite file (table `prefs`), read from memory and written through at once.
//
// Damage and trouble are told apart. Only a file SQLite finds corrupt or not a database, that fails
// the integrity check, or whose tables are not ours is damaged: it is renamed
// "<file>.damaged-<UTC time>" and replaced by an empty store (RecoveryMessage() says so). A row that
// cannot be read as its kind costs only itself: it moves to the table `prefs_rejected`. Anything
// else (a full disk, a read-only file or folder, missing rights, a lock, an I/O error) leaves the
// file as it is: values are then held in memory, UnsavedReason() names the trouble, and each later
// write tries again to save everything held. Every message for the player is also a notice
// (TakeNotices) and a Log::Error line.
//
// The store holds its folder's SaveFolderLock while it lives: one process per save.
class SqliteSettingsStore final : public SettingsStore {
public:
    static constexpr const char* kFileName = "roadguard.db";

    // Throws SaveInUse when another process has the folder, std::runtime_error when the folder
    // cannot be opened or a damaged file cannot be replaced by a fresh one.
    static std::unique_ptr<SqliteSettingsStore> Open(const std::filesystem::path& file);
    // $XDG_DATA_HOME/roadguard, else ~/.local/share/roadguard; created when missing.
    static std::filesystem::path DefaultDataFolder();

    ~SqliteSettingsStore() override;
    SqliteSettingsStore(const SqliteSettingsStore&) = delete;
    SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

    std::optional<PrefValue> Get(const std::string& key) const override;
    void Set(const std::string& key, const PrefValue& value) override;
    void SetAll(const std::vector<PrefEntry>& entries) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    std::vector<PrefEntry> All() const override;
    std::vector<std::string> TakeNotices() override;
    std::string UnsavedReason() const override { return unsavedReason_; }

    const std::filesystem::path& Path() const { return path_; }
    // Empty unless the file was set aside.
    const std::string& RecoveryMessage() const { return recoveryMessage_; }
    // Empty unless the last write failed; its value is then held in memory.
    const std::string& LastWriteError() const { return lastWriteError_; }

private:
    struct Connection;

    explicit SqliteSettingsStore(std::filesystem::path path);
    void Load(bool existed);
    void StartWriting(std::unique_ptr<Connection> connection);
    void Recover(const std::string& reason);
    void ReplaceDamagedFile(const std::string& reason);
    void Notify(const std::string& message);
    void HoldInMemory(const std::string& reason, const std::string& detail);
    bool Commit(sqlite3_stmt* statement, const char* action, const std::string& key);
    bool CommitAll(const std::vector<PrefEntry>& entries);
    sqlite3_stmt* BindUpsert(const std::string& key, const PrefValue& value);
    int UpsertEach(const std::vector<PrefEntry>& entries);
    void SaveEverything();
    void SaveThroughNewConnection();
    void RetrySaving();
    // Runs a write whose value memory already holds: on damage the file is replaced with every value
    // kept, on trouble the values stay in memory; while they do, every write retries them all.
    template <class Write>
    void WriteThrough(Write write);

    std::filesystem::path path_;
    SaveFolderLock lock_;
    std::string recoveryMessage_;
    std::string lastWriteError_;
    std::string unsavedReason_;
    // False when the file exists but could not be read: nothing is written over what was not read.
    bool fileRead_ = true;
    std::vector<std::string> notices_;
    MemorySettingsStore cache_;
    std::unique_ptr<Connection> connection_;
};

}  // namespace engine
