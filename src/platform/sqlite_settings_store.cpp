#include "platform/sqlite_settings_store.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "platform/log.h"
#include "platform/utf8.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr const char* kSchema =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK(kind IN ('int','float','string')), value)";
constexpr const char* kRejectedSchema =
    "CREATE TABLE IF NOT EXISTS prefs_rejected(key, kind, value, reason TEXT NOT NULL, rejected_at TEXT NOT NULL)";

constexpr const char* kUpsert =
    "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kRemove = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kRemoveAll = "DELETE FROM prefs";
constexpr const char* kReject =
    "INSERT INTO prefs_rejected(key, kind, value, reason, rejected_at) "
    "SELECT key, kind, value, ?2, ?3 FROM prefs WHERE rowid = ?1";
constexpr const char* kRemoveRow = "DELETE FROM prefs WHERE rowid = ?1";

// How a connection reaches the file. Shared is the rule; Exclusive needs no shared-memory file (which
// a full disk cannot grow), fine while the folder lock keeps other games away; ReadOnly reads a file
// in a folder where nothing can be created, and never writes.
enum Access { kShared, kExclusive, kReadOnly };

// The file holds something other than a readable settings store.
class DamagedFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The file may be sound but cannot be used now: the disk, rights, locks, I/O. It stays as it is.
class StoreTrouble : public std::runtime_error {
public:
    StoreTrouble(const std::string& message, std::string reason) : std::runtime_error(message), reason_(std::move(reason)) {}
    const std::string& reason() const { return reason_; }

private:
    std::string reason_;
};

// A row that cannot be read as its kind; the others still can.
class UnreadableRow : public std::runtime_error {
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

// What a write may meet in a sound file that another program has changed is no damage; only this is.
bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// SQLite only says it cannot open the files it needs beside the save; the folder says why.
std::string FolderReason(const fs::path& file, const std::string& reason) {
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    if (::access(folder.c_str(), W_OK) == 0) return reason;
    return errno == EACCES ? "permission denied" : "read-only folder";
}

// The disk, the rights, the locks, the memory: none says anything about what the file holds.
bool IsTrouble(int code) {
    switch (code & 0xff) {
        case SQLITE_FULL:
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH:
        case SQLITE_CANTOPEN:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_IOERR:
        case SQLITE_NOMEM: return true;
        default: return false;
    }
}

// The trouble in the player's words. The operating system's error, when there is one, says most.
std::string TroubleReason(int code, int systemError) {
    switch (code & 0xff) {
        case SQLITE_FULL: return "disk full";
        case SQLITE_READONLY: return "read-only file or folder";
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return "locked by another program";
        case SQLITE_NOMEM: return "out of memory";
        case SQLITE_PERM:
        case SQLITE_AUTH: return "permission denied";
        default: break;
    }
    if (systemError == ENOSPC || systemError == EDQUOT) return "disk full";
    if (systemError == EROFS) return "read-only file or folder";
    if (systemError == EACCES || systemError == EPERM) return "permission denied";
    if ((code & 0xff) == SQLITE_IOERR) return "I/O error";
    return sqlite3_errstr(code);
}

std::string TroubleReason(sqlite3* db) { return TroubleReason(sqlite3_extended_errcode(db), sqlite3_system_errno(db)); }

// Any other error while the file is read or set up (an unsupported format, a malformed schema) means
// the file cannot serve as a store, as a failed integrity check does.
void Check(sqlite3* db, int code, const std::string& what) {
    if (code == SQLITE_OK) return;
    const std::string message = what + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
    if (db) code = sqlite3_extended_errcode(db);
    if (IsDamage(code) || !IsTrouble(code)) throw DamagedFile(message);
    throw StoreTrouble(message, db ? TroubleReason(db) : TroubleReason(code, 0));
}

StatementHandle Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(db, sqlite3_prepare_v2(db, sql, -1, &statement, nullptr), sql);
    return StatementHandle(statement);
}

void Exec(sqlite3* db, const char* sql) { Check(db, sqlite3_exec(db, sql, nullptr, nullptr, nullptr), sql); }

// A file name as an SQLite URI path: only the characters that end or escape a path are encoded.
std::string UriPath(const fs::path& file) {
    std::string uri = "file:";
    for (const char c : fs::absolute(file).string()) {
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char kHex[] = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[(static_cast<unsigned char>(c) >> 4) & 0xF];
            uri += kHex[static_cast<unsigned char>(c) & 0xF];
        } else {
            uri += c;
        }
    }
    return uri;
}

DbHandle OpenFile(const fs::path& file, Access access) {
    sqlite3* db = nullptr;
    const int opened = access == kReadOnly
                           ? sqlite3_open_v2((UriPath(file) + "?immutable=1").c_str(), &db,
                                             SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
                           : sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    DbHandle handle(db);
    Check(db, opened, "opening the file");
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);
    if (access == kExclusive) Exec(db, "PRAGMA locking_mode=EXCLUSIVE");
    return handle;
}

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

// A row that breaks the table's CHECK or NOT NULL is a bad row, not a damaged file: the rows are
// read one by one, and such a row is rejected there.
bool IsRowComplaint(const std::string& line) {
    return line.starts_with("CHECK constraint failed in ") || line.starts_with("NULL value in ");
}

void CheckIntegrity(sqlite3* db) {
    std::string verdict;
    try {
        ForEachRow(db, "PRAGMA integrity_check", [&](sqlite3_stmt* row) {
            const std::string line = ColumnText(row, 0);
            if (!IsRowComplaint(line)) verdict += line;
        });
    } catch (const StoreTrouble& trouble) {
        // A header that claims impossible sizes runs the check out of memory: the file is damaged.
        if ((sqlite3_errcode(db) & 0xff) == SQLITE_NOMEM) throw DamagedFile(trouble.what());
        throw;
    }
    if (!verdict.empty() && verdict != "ok") throw DamagedFile("integrity check failed: " + verdict);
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

// True for a file without tables, which becomes a store; a file with tables must hold ours.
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

// Columns of a row as LoadRows reads it.
constexpr int kRowId = 0, kKey = 1, kKind = 2, kValue = 3;

// The type is read before the value: reading a value may convert it and change its type.
PrefValue ReadInt(sqlite3_stmt* row) {
    const bool integer = sqlite3_column_type(row, kValue) == SQLITE_INTEGER;
    const sqlite3_int64 value = sqlite3_column_int64(row, kValue);
    if (!integer || value < INT_MIN || value > INT_MAX) throw UnreadableRow("an int that holds no 32-bit integer");
    return static_cast<int>(value);
}

PrefValue ReadFloat(sqlite3_stmt* row) {
    const int type = sqlite3_column_type(row, kValue);
    // SQLite keeps a NaN as NULL.
    if (type == SQLITE_NULL) return std::nanf("");
    const double value = sqlite3_column_double(row, kValue);
    if ((type != SQLITE_FLOAT && type != SQLITE_INTEGER) || (std::isfinite(value) && std::fabs(value) > FLT_MAX))
        throw UnreadableRow("a float that holds no 32-bit float");
    return static_cast<float>(value);
}

PrefValue ReadString(sqlite3_stmt* row) {
    if (sqlite3_column_type(row, kValue) != SQLITE_TEXT) throw UnreadableRow("a string that holds no text");
    std::string text = ColumnText(row, kValue);
    if (!IsValidUtf8(text)) throw UnreadableRow("a string that is not valid UTF-8");
    return text;
}

PrefValue ReadValue(sqlite3_stmt* row) {
    const std::string kind = ColumnText(row, kKind);
    if (kind == "int") return ReadInt(row);
    if (kind == "float") return ReadFloat(row);
    if (kind == "string") return ReadString(row);
    throw UnreadableRow("the unknown kind \"" + PrintableUtf8(kind) + "\"");
}

std::string ReadKey(sqlite3_stmt* row) {
    if (sqlite3_column_type(row, kKey) != SQLITE_TEXT) throw UnreadableRow("a key that is not text");
    std::string key = ColumnText(row, kKey);
    if (!IsValidUtf8(key)) throw UnreadableRow("a key that is not valid UTF-8");
    return key;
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

// Runs a statement to its end and makes it ready to run again.
int Run(sqlite3_stmt* statement) {
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

std::string UtcStamp(const char* format) {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, format, &parts);
    return text;
}

fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

fs::path FreeDamagedName(const fs::path& file) {
    const fs::path base = WithSuffix(file, ".damaged-" + UtcStamp("%Y%m%dT%H%M%SZ"));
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


struct RejectedRow {
    sqlite3_int64 rowid;
    std::string key;
    std::string reason;
};

// What a connection found in the file.
struct FileContents {
    MemorySettingsStore values;
    std::vector<RejectedRow> rejected;
    bool fresh = false;
};

void LoadRows(sqlite3* db, FileContents& contents) {
    ForEachRow(db, "SELECT rowid, key, kind, value FROM prefs", [&](sqlite3_stmt* row) {
        try {
            const std::string key = ReadKey(row);
            contents.values.Set(key, ReadValue(row));
        } catch (const UnreadableRow& problem) {
            contents.rejected.push_back(
                {sqlite3_column_int64(row, kRowId), PrintableUtf8(ColumnText(row, kKey)), problem.what()});
        }
    });
}

// Moves the rows that cannot be read into prefs_rejected, where they stay for inspection.
void MoveRejected(sqlite3* db, const std::vector<RejectedRow>& rows) {
    if (rows.empty()) return;
    Exec(db, "BEGIN IMMEDIATE");
    try {
        Exec(db, kRejectedSchema);
        const StatementHandle reject = Prepare(db, kReject);
        const StatementHandle remove = Prepare(db, kRemoveRow);
        const std::string now = UtcStamp("%Y-%m-%dT%H:%M:%SZ");
        for (const RejectedRow& row : rows) {
            sqlite3_bind_int64(reject.get(), 1, row.rowid);
            BindText(reject.get(), 2, row.reason);
            BindText(reject.get(), 3, now);
            Check(db, Run(reject.get()), kReject);
            sqlite3_bind_int64(remove.get(), 1, row.rowid);
            Check(db, Run(remove.get()), kRemoveRow);
        }
        Exec(db, "COMMIT");
    } catch (const std::runtime_error&) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::string RejectedNotice(const fs::path& file, const std::vector<RejectedRow>& rows, bool moved) {
    constexpr std::size_t kNamed = 3;
    std::string list;
    for (std::size_t i = 0; i < rows.size() && i < kNamed; ++i)
        list += (i ? "; \"" : "\"") + rows[i].key + "\" is " + rows[i].reason;
    if (rows.size() > kNamed) list += "; and " + std::to_string(rows.size() - kNamed) + " more";
    const bool one = rows.size() == 1;
    return (one ? std::string("A value") : std::to_string(rows.size()) + " values") + " in " + file.string() +
           " could not be read (" + list + "); " + (one ? "it " : "they ") +
           (moved ? (one ? "was" : "were") + std::string(" moved to the table prefs_rejected")
                  : (one ? "is" : "are") + std::string(" skipped")) +
           " and the game uses " + (one ? "its default." : "their defaults.");
}

}  // namespace

struct SqliteSettingsStore::Connection {
    DbHandle db;
    FileContents contents;  // as read when connecting
    StatementHandle upsert;
    StatementHandle remove;
    StatementHandle removeAll;
};

namespace {

// A header whose write version is past 2 asks for a newer SQLite to write the file: SQLite reads it
// and refuses every write, so it can never hold progress.
void CheckWritableFormat(const fs::path& file) {
    constexpr std::size_t kHeaderSize = 100, kWriteVersion = 18;
    std::ifstream in(file, std::ios::binary);
    char header[kHeaderSize];
    if (!in.read(header, kHeaderSize)) return;
    const auto version = static_cast<unsigned char>(header[kWriteVersion]);
    if (version > 2) throw DamagedFile("the file's format version " + std::to_string(version) + " cannot be written");
}

// Opens and reads the file; only reads, so a damaged file is set aside as it was found.
template <class Connection>
std::unique_ptr<Connection> Connect(const fs::path& file, Access access) {
    auto connection = std::make_unique<Connection>();
    connection->db = OpenFile(file, access);
    sqlite3* db = connection->db.get();
    CheckIntegrity(db);
    CheckWritableFormat(file);
    connection->contents.fresh = IsFreshFile(db);
    if (!connection->contents.fresh) LoadRows(db, connection->contents);
    return connection;
}

// WAL with synchronous=NORMAL: a commit is in the operating system's hands when it returns, so it
// survives the game being killed at any moment; only a power cut may lose the last commits, and never
// leaves a half-written file. A full sync per write would cost far more than the game can spend.
template <class Connection>
void PrepareForWriting(Connection& connection) {
    sqlite3* db = connection.db.get();
    Exec(db, "PRAGMA journal_mode=WAL");
    Exec(db, "PRAGMA synchronous=NORMAL");
    // Each upsert keeps a statement journal; held in memory it grows in small chunks, whereas the
    // default one that may spill to disk takes a large buffer per write and halves the write rate.
    Exec(db, "PRAGMA temp_store=MEMORY");
    if (connection.contents.fresh) Exec(db, kSchema);
    connection.upsert = Prepare(db, kUpsert);
    connection.remove = Prepare(db, kRemove);
    connection.removeAll = Prepare(db, kRemoveAll);
    MoveRejected(db, connection.contents.rejected);
}

std::string SystemReason(const std::error_code& error) {
    const int code = error.value();
    if (code == ENOSPC || code == EDQUOT) return "disk full";
    if (code == EROFS) return "read-only file or folder";
    if (code == EACCES || code == EPERM) return "permission denied";
    return error.message();
}

}  // namespace

SqliteSettingsStore::SqliteSettingsStore(fs::path path) : path_(std::move(path)), lock_(path_.parent_path()) {}

SqliteSettingsStore::~SqliteSettingsStore() = default;

std::unique_ptr<SqliteSettingsStore> SqliteSettingsStore::Open(const fs::path& file) {
    std::unique_ptr<SqliteSettingsStore> store(new SqliteSettingsStore(file));
    std::error_code unknown;
    const bool existed = fs::exists(file, unknown);
    try {
        store->Load(existed);
    } catch (const DamagedFile& damage) {
        if (!existed) throw std::runtime_error("cannot create the settings file " + file.string() + ": " + damage.what());
        store->Recover(damage.what());
    }
    return store;
}

// Tries each way of reaching the file until one reads it.
void SqliteSettingsStore::Load(bool existed) {
    std::string reason, detail;
    for (const Access access : {kShared, kExclusive, kReadOnly}) {
        if (access == kReadOnly && !existed) break;
        std::unique_ptr<Connection> connection;
        try {
            connection = Connect<Connection>(path_, access);
        } catch (const StoreTrouble& trouble) {
            if (reason.empty()) {
                reason = trouble.reason();
                detail = trouble.what();
            }
            continue;
        }
        cache_ = connection->contents.values;
        if (access == kReadOnly) {
            HoldInMemory(FolderReason(path_, reason), path_.string() + " can be read but not written (" + detail + ")");
            if (!connection->contents.rejected.empty())
                Notify(RejectedNotice(path_, connection->contents.rejected, false));
            return;
        }
        StartWriting(std::move(connection));
        return;
    }
    if (!existed) {
        HoldInMemory(FolderReason(path_, reason), "cannot create " + path_.string() + " (" + detail + ")");
        return;
    }
    fileRead_ = false;
    unsavedReason_ = reason;
    Notify("The settings file " + path_.string() + " cannot be read (" + reason + ": " + detail +
           "); it is left as it is, and play goes on with fresh settings that are not saved.");
}

void SqliteSettingsStore::StartWriting(std::unique_ptr<Connection> connection) {
    bool moved = true;
    try {
        PrepareForWriting(*connection);
    } catch (const StoreTrouble& trouble) {
        moved = false;
        HoldInMemory(trouble.reason(), "cannot write " + path_.string() + " (" + trouble.what() + ")");
    }
    const std::vector<RejectedRow>& rejected = connection->contents.rejected;
    if (!rejected.empty()) Notify(RejectedNotice(path_, rejected, moved));
    if (moved) connection_ = std::move(connection);
}

void SqliteSettingsStore::Recover(const std::string& reason) {
    connection_.reset();
    cache_.DeleteAll();
    fs::path aside;
    try {
        aside = MoveAside(path_);
    } catch (const fs::filesystem_error& error) {
        fileRead_ = false;
        unsavedReason_ = SystemReason(error.code());
        Notify("The settings file " + path_.string() + " cannot be read (" + reason + ") nor moved aside (" +
               unsavedReason_ + "); it is left as it is, and play goes on with fresh settings that are not saved.");
        return;
    }
    recoveryMessage_ = "The settings file " + path_.string() + " could not be read (" + reason + "); it was moved to " +
                       aside.string() + " and play goes on with fresh settings.";
    Notify(recoveryMessage_);
    try {
        Load(false);
    } catch (const DamagedFile& damage) {
        throw std::runtime_error("cannot create the settings file " + path_.string() + ": " + damage.what());
    }
}

void SqliteSettingsStore::Notify(const std::string& message) {
    Log::Error(message);
    notices_.push_back(message);
}

// The first trouble names the state: later retries may fail on its consequences in other words.
void SqliteSettingsStore::HoldInMemory(const std::string& reason, const std::string& detail) {
    if (unsavedReason_.empty()) {
        unsavedReason_ = reason;
        Notify("Progress cannot be saved (" + reason + "): " + detail +
               ". It is kept in memory and saved as soon as writing works again.");
    }
}

std::vector<std::string> SqliteSettingsStore::TakeNotices() { return std::exchange(notices_, {}); }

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

// Memory takes every write first: what the disk refuses is still there for the game and the retry.
void SqliteSettingsStore::Set(const std::string& key, const PrefValue& value) {
    cache_.Set(key, value);
    WriteThrough([&] {
        return Commit(BindUpsert(key, value), "save", key);
    });
}

void SqliteSettingsStore::SetAll(const std::vector<PrefEntry>& entries) {
    for (const PrefEntry& entry : entries) cache_.Set(entry.key, entry.value);
    WriteThrough([&] { return CommitAll(entries); });
}

sqlite3_stmt* SqliteSettingsStore::BindUpsert(const std::string& key, const PrefValue& value) {
    sqlite3_stmt* statement = connection_->upsert.get();
    BindText(statement, 1, key);
    sqlite3_bind_text(statement, 2, KindName(value), -1, SQLITE_STATIC);
    BindValue(statement, 3, value);
    return statement;
}

// Inside the caller's transaction; stops at the first failure and returns its code.
int SqliteSettingsStore::UpsertEach(const std::vector<PrefEntry>& entries) {
    for (const PrefEntry& entry : entries) {
        const int code = Run(BindUpsert(entry.key, entry.value));
        if (code != SQLITE_OK) return code;
    }
    return SQLITE_OK;
}

// One transaction for every value, so a kill keeps all of them or none.
bool SqliteSettingsStore::CommitAll(const std::vector<PrefEntry>& entries) {
    sqlite3* db = connection_->db.get();
    int code = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (code == SQLITE_OK) code = UpsertEach(entries);
    if (code == SQLITE_OK) code = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (code == SQLITE_OK) {
        lastWriteError_.clear();
        return true;
    }
    lastWriteError_ = "could not save " + std::to_string(entries.size()) + " values together in " + path_.string() +
                      ": " + sqlite3_errmsg(db);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

void SqliteSettingsStore::DeleteKey(const std::string& key) {
    cache_.DeleteKey(key);
    WriteThrough([&] {
        sqlite3_stmt* statement = connection_->remove.get();
        BindText(statement, 1, key);
        return Commit(statement, "delete", key);
    });
}

void SqliteSettingsStore::DeleteAll() {
    cache_.DeleteAll();
    WriteThrough([&] { return Commit(connection_->removeAll.get(), "delete", "every key"); });
}

template <class Write>
void SqliteSettingsStore::WriteThrough(Write write) {
    if (!connection_ || !unsavedReason_.empty()) {
        RetrySaving();
        return;
    }
    if (write()) return;
    sqlite3* db = connection_->db.get();
    if (IsDamage(sqlite3_extended_errcode(db))) {
        ReplaceDamagedFile(lastWriteError_);
        return;
    }
    const std::string reason = TroubleReason(db);
    const std::string failure = lastWriteError_;
    // A connection that met trouble may stay in it (one opened read-only stays read-only), so a new
    // one tries before the values are held in memory; from then on every write retries that way.
    connection_.reset();
    try {
        SaveThroughNewConnection();
        lastWriteError_.clear();
        return;
    } catch (const StoreTrouble&) {
        connection_.reset();
    } catch (const DamagedFile& damage) {
        ReplaceDamagedFile(damage.what());
        return;
    }
    lastWriteError_ = failure;
    HoldInMemory(reason, failure);
}

// Each statement runs in its own transaction, so it has been committed once it is done.
bool SqliteSettingsStore::Commit(sqlite3_stmt* statement, const char* action, const std::string& key) {
    if (Run(statement) == SQLITE_OK) {
        lastWriteError_.clear();
        return true;
    }
    lastWriteError_ = std::string("could not ") + action + " \"" + key + "\" in " + path_.string() + ": " +
                      sqlite3_errmsg(connection_->db.get());
    return false;
}

// Writes everything memory holds as the whole table, in one transaction.
void SqliteSettingsStore::SaveEverything() {
    sqlite3* db = connection_->db.get();
    int code = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (code == SQLITE_OK) code = Run(connection_->removeAll.get());
    if (code == SQLITE_OK) code = UpsertEach(cache_.All());
    if (code == SQLITE_OK) code = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (code == SQLITE_OK) return;
    const std::string message = std::string("saving the values held in memory: ") + sqlite3_errmsg(db);
    const std::string reason = TroubleReason(db);
    const int failed = sqlite3_extended_errcode(db);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    // The file passed the opening checks, so a refusal that is not the system's comes from what the
    // file holds (a table with another program's constraints or triggers).
    if (!IsTrouble(failed)) throw DamagedFile(message);
    throw StoreTrouble(message, reason);
}

// A shared-memory file left read-only (made while the save was read-only) keeps a shared connection
// from writing; an exclusive connection needs no such file.
void SqliteSettingsStore::SaveThroughNewConnection() {
    for (const Access access : {kShared, kExclusive}) {
        try {
            connection_ = Connect<Connection>(path_, access);
            PrepareForWriting(*connection_);
            SaveEverything();
            return;
        } catch (const StoreTrouble&) {
            connection_.reset();
            if (access == kExclusive) throw;
        }
    }
}

void SqliteSettingsStore::RetrySaving() {
    if (!fileRead_) {
        lastWriteError_ = "nothing is written to " + path_.string() + ": it could not be read (" + unsavedReason_ + ")";
        return;
    }
    try {
        if (connection_) {
            SaveEverything();
        } else {
            SaveThroughNewConnection();
        }
    } catch (const StoreTrouble& trouble) {
        connection_.reset();
        lastWriteError_ = "could not save in " + path_.string() + ": " + trouble.what();
        HoldInMemory(trouble.reason(), lastWriteError_);
        return;
    } catch (const DamagedFile& damage) {
        ReplaceDamagedFile(damage.what());
        return;
    }
    lastWriteError_.clear();
    if (std::exchange(unsavedReason_, {}).empty()) return;
    Log::Info("Progress is saved again in " + path_.string() + ".");
    notices_.push_back("Progress is saved again in " + path_.string() + ".");
}

// Damage that only a write finds: the file is set aside and a fresh one takes everything memory holds.
void SqliteSettingsStore::ReplaceDamagedFile(const std::string& reason) {
    const std::vector<PrefEntry> kept = cache_.All();
    Recover(reason);
    for (const PrefEntry& entry : kept) cache_.Set(entry.key, entry.value);
    if (!connection_) return;
    try {
        SaveEverything();
        lastWriteError_.clear();
    } catch (const std::runtime_error& error) {
        lastWriteError_ = "could not save in " + path_.string() + ": " + error.what();
        HoldInMemory("damaged file", lastWriteError_);
    }
}

}  // namespace engine
