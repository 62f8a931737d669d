#include "platform/sqlite_settings_store.h"

#include <sqlite3.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <utility>

#include "platform/log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr const char* kSchema =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK(kind IN ('int','float','string')), value)";

constexpr const char* kUpsert =
    "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kRemove = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kRemoveAll = "DELETE FROM prefs";

// The file holds something other than a readable settings store.
class DamagedFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct CloseDb {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct Finalize {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using DbHandle = std::unique_ptr<sqlite3, CloseDb>;
using StatementHandle = std::unique_ptr<sqlite3_stmt, Finalize>;

bool IsTransient(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_NOMEM || primary == SQLITE_FULL;
}

// A lock held elsewhere, a full disk or a lack of memory say nothing about the file's health, so they
// must not set the file aside.
void Check(sqlite3* db, int code, const std::string& what) {
    if (code == SQLITE_OK) return;
    const std::string message = what + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
    if (IsTransient(code)) throw std::runtime_error(message);
    throw DamagedFile(message);
}

StatementHandle Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(db, sqlite3_prepare_v2(db, sql, -1, &statement, nullptr), sql);
    return StatementHandle(statement);
}

DbHandle OpenFile(const fs::path& file) {
    sqlite3* db = nullptr;
    const int opened = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    DbHandle handle(db);
    Check(db, opened, "opening the file");
    sqlite3_busy_timeout(db, 2000);
    return handle;
}

void Exec(sqlite3* db, const char* sql) { Check(db, sqlite3_exec(db, sql, nullptr, nullptr, nullptr), sql); }

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

// Runs a query that yields rows, handing each to `onRow`.
template <typename OnRow>
void ForEachRow(sqlite3* db, const char* sql, OnRow onRow) {
    const StatementHandle statement = Prepare(db, sql);
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(statement.get())) == SQLITE_ROW) onRow(statement.get());
    Check(db, code == SQLITE_DONE ? SQLITE_OK : code, sql);
}

void CheckIntegrity(sqlite3* db) {
    std::string verdict;
    try {
        ForEachRow(db, "PRAGMA integrity_check", [&](sqlite3_stmt* row) { verdict += ColumnText(row, 0); });
    } catch (const DamagedFile&) {
        throw;
    } catch (const std::runtime_error& e) {
        // A header that claims impossible sizes runs the check out of memory: the file is damaged.
        if ((sqlite3_errcode(db) & 0xff) == SQLITE_NOMEM) throw DamagedFile(e.what());
        throw;
    }
    if (verdict != "ok") throw DamagedFile("integrity check failed: " + verdict);
}

bool SameText(const std::string& a, const char* b) { return sqlite3_stricmp(a.c_str(), b) == 0; }

void CheckColumns(sqlite3* db) {
    struct Column {
        const char* name;
        const char* type;
        int notNull;
        int primaryKey;
    };
    static constexpr Column kExpected[] = {{"key", "TEXT", 0, 1}, {"kind", "TEXT", 1, 0}, {"value", "", 0, 0}};
    std::size_t index = 0;
    bool matches = true;
    ForEachRow(db, "SELECT name, type, \"notnull\", pk FROM pragma_table_info('prefs')", [&](sqlite3_stmt* row) {
        const bool known = index < std::size(kExpected);
        matches = matches && known && ColumnText(row, 0) == kExpected[index].name &&
                  SameText(ColumnText(row, 1), kExpected[index].type) &&
                  sqlite3_column_int(row, 2) == kExpected[index].notNull &&
                  sqlite3_column_int(row, 3) == kExpected[index].primaryKey;
        ++index;
    });
    if (!matches || index != std::size(kExpected)) throw DamagedFile("the prefs table has other columns");
}

// True for a file without tables, which becomes a store; any other set of tables is not ours.
bool IsFreshFile(sqlite3* db) {
    int tables = 0;
    bool hasPrefs = false;
    ForEachRow(db, "SELECT name FROM sqlite_master WHERE type = 'table'", [&](sqlite3_stmt* row) {
        ++tables;
        hasPrefs = hasPrefs || ColumnText(row, 0) == "prefs";
    });
    if (tables == 0) return true;
    if (!hasPrefs) throw DamagedFile("the file has no prefs table");
    CheckColumns(db);
    return false;
}

// The type is read before the value: reading a value may convert it and change its type.
PrefValue ReadInt(sqlite3_stmt* row, const std::string& key) {
    const bool integer = sqlite3_column_type(row, 2) == SQLITE_INTEGER;
    const sqlite3_int64 value = sqlite3_column_int64(row, 2);
    if (!integer || value < INT_MIN || value > INT_MAX)
        throw DamagedFile("the int \"" + key + "\" holds no 32-bit integer");
    return static_cast<int>(value);
}

PrefValue ReadFloat(sqlite3_stmt* row, const std::string& key) {
    const int type = sqlite3_column_type(row, 2);
    // SQLite keeps a NaN as NULL.
    if (type == SQLITE_NULL) return std::nanf("");
    const double value = sqlite3_column_double(row, 2);
    if ((type != SQLITE_FLOAT && type != SQLITE_INTEGER) || (std::isfinite(value) && std::fabs(value) > FLT_MAX))
        throw DamagedFile("the float \"" + key + "\" holds no 32-bit float");
    return static_cast<float>(value);
}

PrefValue ReadString(sqlite3_stmt* row, const std::string& key) {
    if (sqlite3_column_type(row, 2) != SQLITE_TEXT) throw DamagedFile("the string \"" + key + "\" holds no text");
    return ColumnText(row, 2);
}

PrefValue ReadValue(sqlite3_stmt* row, const std::string& key) {
    const std::string kind = ColumnText(row, 1);
    if (kind == "int") return ReadInt(row, key);
    if (kind == "float") return ReadFloat(row, key);
    if (kind == "string") return ReadString(row, key);
    throw DamagedFile("the key \"" + key + "\" has the unknown kind \"" + kind + "\"");
}

void LoadRows(sqlite3* db, MemorySettingsStore& cache) {
    ForEachRow(db, "SELECT key, kind, value FROM prefs", [&](sqlite3_stmt* row) {
        if (sqlite3_column_type(row, 0) != SQLITE_TEXT) throw DamagedFile("a key is not text");
        const std::string key = ColumnText(row, 0);
        cache.Set(key, ReadValue(row, key));
    });
}

const char* KindName(const PrefValue& value) {
    static constexpr const char* kNames[] = {"int", "float", "string"};
    return kNames[value.index()];
}

// The statement runs before the text goes out of scope, so SQLite need not copy it.
void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void BindValue(sqlite3_stmt* statement, int index, const PrefValue& value) {
    if (const int* number = std::get_if<int>(&value)) {
        sqlite3_bind_int(statement, index, *number);
    } else if (const float* real = std::get_if<float>(&value)) {
        sqlite3_bind_double(statement, index, static_cast<double>(*real));
    } else {
        BindText(statement, index, std::get<std::string>(value));
    }
}

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return text;
}

fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

fs::path FreeDamagedName(const fs::path& file) {
    const fs::path base = WithSuffix(file, ".damaged-" + UtcStamp());
    fs::path candidate = base;
    for (int n = 2; fs::exists(candidate); ++n) {
        candidate = WithSuffix(base, "-");
        candidate += std::to_string(n);
    }
    return candidate;
}

// The write-ahead log goes with the file it belongs to: replayed onto a fresh file it would damage it.
fs::path MoveAside(const fs::path& file) {
    const fs::path aside = FreeDamagedName(file);
    fs::rename(file, aside);
    if (fs::exists(WithSuffix(file, "-wal"))) fs::rename(WithSuffix(file, "-wal"), WithSuffix(aside, "-wal"));
    fs::remove(WithSuffix(file, "-shm"));
    return aside;
}

}  // namespace

struct SqliteSettingsStore::Connection {
    DbHandle db;
    StatementHandle upsert;
    StatementHandle remove;
    StatementHandle removeAll;
};

// WAL with synchronous=NORMAL: a commit is in the operating system's hands when it returns, so it
// survives the game being killed at any moment; only a power cut may lose the last commits, and never
// leaves a half-written file. A full sync per write would cost far more than the game can spend.
std::unique_ptr<SqliteSettingsStore::Connection> SqliteSettingsStore::Connect(const fs::path& file,
                                                                              MemorySettingsStore& cache) {
    auto connection = std::make_unique<Connection>();
    connection->db = OpenFile(file);
    sqlite3* db = connection->db.get();
    // Only reads until the file is known to be sound, so a damaged file is set aside as it was found.
    CheckIntegrity(db);
    const bool fresh = IsFreshFile(db);
    if (!fresh) LoadRows(db, cache);
    Exec(db, "PRAGMA journal_mode=WAL");
    Exec(db, "PRAGMA synchronous=NORMAL");
    // Each upsert keeps a statement journal; held in memory it grows in small chunks, whereas the
    // default one that may spill to disk takes a large buffer per write and halves the write rate.
    Exec(db, "PRAGMA temp_store=MEMORY");
    if (fresh) Exec(db, kSchema);
    connection->upsert = Prepare(db, kUpsert);
    connection->remove = Prepare(db, kRemove);
    connection->removeAll = Prepare(db, kRemoveAll);
    return connection;
}

SqliteSettingsStore::SqliteSettingsStore(fs::path path) : path_(std::move(path)) {}

SqliteSettingsStore::~SqliteSettingsStore() = default;

std::unique_ptr<SqliteSettingsStore> SqliteSettingsStore::Open(const fs::path& file) {
    std::unique_ptr<SqliteSettingsStore> store(new SqliteSettingsStore(file));
    const bool existed = fs::exists(file);
    try {
        store->connection_ = Connect(file, store->cache_);
    } catch (const DamagedFile& damage) {
        if (!existed) throw std::runtime_error("cannot create the settings file " + file.string() + ": " + damage.what());
        store->Recover(damage.what());
    }
    return store;
}

void SqliteSettingsStore::Recover(const std::string& reason) {
    cache_.DeleteAll();
    fs::path aside;
    try {
        aside = MoveAside(path_);
    } catch (const fs::filesystem_error& error) {
        throw std::runtime_error("the settings file " + path_.string() + " cannot be read (" + reason +
                                 ") nor moved aside: " + error.what());
    }
    recoveryMessage_ = "The settings file " + path_.string() + " could not be read (" + reason + "); it was moved to " +
                       aside.string() + " and play goes on with fresh settings.";
    Log::Error(recoveryMessage_);
    try {
        connection_ = Connect(path_, cache_);
    } catch (const DamagedFile& damage) {
        throw std::runtime_error("cannot create the settings file " + path_.string() + ": " + damage.what());
    }
}

fs::path SqliteSettingsStore::DefaultDataFolder() {
    fs::path base;
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is invalid and ignored, as the XDG rules say.
    if (dataHome && fs::path(dataHome).is_absolute()) {
        base = dataHome;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !*home) throw std::runtime_error("cannot find the data folder: neither XDG_DATA_HOME nor HOME is set");
        base = fs::path(home) / ".local" / "share";
    }
    const fs::path folder = base / "roadguard";
    fs::create_directories(folder);
    return folder;
}

std::optional<PrefValue> SqliteSettingsStore::Get(const std::string& key) const { return cache_.Get(key); }

std::vector<PrefEntry> SqliteSettingsStore::All() const { return cache_.All(); }

bool SqliteSettingsStore::Upsert(const std::string& key, const PrefValue& value) {
    sqlite3_stmt* statement = connection_->upsert.get();
    BindText(statement, 1, key);
    sqlite3_bind_text(statement, 2, KindName(value), -1, SQLITE_STATIC);
    BindValue(statement, 3, value);
    if (!Commit(statement, "save", key)) return false;
    cache_.Set(key, value);
    return true;
}

template <class Write>
void SqliteSettingsStore::WriteThrough(Write write) {
    if (write()) return;
    const int code = sqlite3_errcode(connection_->db.get()) & 0xff;
    if (code != SQLITE_CORRUPT && code != SQLITE_NOTADB) return;
    // Damage the opening checks could not see: set the file aside and carry on in a fresh one that
    // holds everything read so far, so nothing already saved is lost.
    const std::vector<PrefEntry> kept = cache_.All();
    Recover(lastWriteError_);
    for (const PrefEntry& entry : kept) Upsert(entry.key, entry.value);
    write();
}

void SqliteSettingsStore::Set(const std::string& key, const PrefValue& value) {
    WriteThrough([&] { return Upsert(key, value); });
}

void SqliteSettingsStore::DeleteKey(const std::string& key) {
    WriteThrough([&] {
        sqlite3_stmt* statement = connection_->remove.get();
        BindText(statement, 1, key);
        if (!Commit(statement, "delete", key)) return false;
        cache_.DeleteKey(key);
        return true;
    });
}

void SqliteSettingsStore::DeleteAll() {
    WriteThrough([&] {
        if (!Commit(connection_->removeAll.get(), "delete", "every key")) return false;
        cache_.DeleteAll();
        return true;
    });
}

// Each statement runs in its own transaction, so it has been committed once it is done.
bool SqliteSettingsStore::Commit(sqlite3_stmt* statement, const char* action, const std::string& key) {
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (code == SQLITE_DONE) {
        lastWriteError_.clear();
        return true;
    }
    lastWriteError_ = std::string("could not ") + action + " \"" + key + "\" in " + path_.string() + ": " +
                      sqlite3_errmsg(connection_->db.get());
    Log::Error(lastWriteError_);
    return false;
}

}  // namespace engine
