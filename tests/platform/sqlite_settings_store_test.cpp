/*
 * Exercises SqliteSettingsStore on real files in temporary folders: values are set, the store is
 * closed, and a new one opened on the same file shows what reached the disk. Raw SQLite calls and
 * byte edits play other programs and damage. A file that cannot serve is set aside under a new
 * name and reported through RecoveryMessage, while a single unreadable row moves to another table
 * and is reported as a notice. Files from fuzzing and the choice of the data folder are covered at
 * the end.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/sqlite_settings_store.h"
#include "platform/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::PrefValue;
using engine::SqliteSettingsStore;

// Reads in binary so that comparisons are exact; a missing file gives an empty string.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    // Replaces the whole content, and the temporary stream is closed on return, so a store opened
    // next sees all of it.
    std::ofstream(file, std::ios::binary) << bytes;
}

// Runs SQL on a file the way another tool would, outside the store.
void RunSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    // Creates the file when there is none, which the cases that start from a foreign table depend
    // on.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // The text is copied before SQLite frees it, and the connection is closed before the check,
    // because a failed ASSERT returns from this function at once.
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(code, SQLITE_OK) << message;
}

std::vector<fs::path> DamagedCopies(const TempDir& dir) {
    std::vector<fs::path> copies;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        const std::string name = entry.path().filename().string();
        // A write-ahead log set aside with its database has the same prefix; leaving it out makes
        // one damaged database count as one copy.
        if (name.starts_with("roadguard.db.damaged-") && !name.ends_with("-wal")) copies.push_back(entry.path());
    }
    return copies;
}

// Collects what goes to the log while a test runs.
class LogCapture {
public:
    LogCapture() {
        engine::Log::SetSink([this](bool isError, const std::string& line) {
            // Ordinary lines are dropped, so a test can demand an exact list of errors.
            if (isError) errors.push_back(line);
        });
    }
    ~LogCapture() { engine::Log::SetSink(nullptr); }
    std::vector<std::string> errors;
};

class SqliteSettingsStoreTest : public ::testing::Test {
protected:
    std::unique_ptr<SqliteSettingsStore> Open() { return SqliteSettingsStore::Open(file); }

    // Must stay above file, whose initial value is built from it.
    TempDir dir;
    fs::path file = dir / "roadguard.db";
};

TEST_F(SqliteSettingsStoreTest, ValuesSurviveClosingAndReopening) {
    // The keys are in byte order, upper case before lower case, and are also written in that
    // order, because the check below compares entry by entry. The values sit at the edges of their
    // types: both int limits, the largest and smallest positive floats, infinity, an empty string,
    // and text with SQL and quotes in it.
    const std::vector<engine::PrefEntry> written = {
        {"", std::string("empty key")},
        {"Coin", INT_MAX},
        {"DentaTimeStable", -1.0f},
        {"big", FLT_MAX},
        {"inf", INFINITY},
        {"key; DELETE FROM prefs; 'x' \"y\"", std::string("it's; \"quoted\"")},
        {"long", std::string(100000, 'z')},
        {"low", INT_MIN},
        {"tiny", FLT_TRUE_MIN},
        {"unicode \xE1\xBA\xA1n", std::string("B\xE1\xBA\xA3n \xC4\x91\xE1\xBB\x93")},
        {"userName", std::string()},
    };
    {
        auto store = Open();
        for (const auto& entry : written) store->Set(entry.key, entry.value);
        // Not part of the expected list, so the size check fails if a deleted key comes back on
        // reopening.
        store->Set("removed", 1);
        store->DeleteKey("removed");
    }
    auto reopened = Open();
    EXPECT_TRUE(reopened->RecoveryMessage().empty());
    const auto read = reopened->All();
    ASSERT_EQ(read.size(), written.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].key, written[i].key);
        EXPECT_EQ(read[i].value, written[i].value) << written[i].key;
    }
}

// SQLite turns a NaN into NULL, which must still read back as a float.
TEST_F(SqliteSettingsStoreTest, NanSurvivesReopening) {
    // The store is a temporary and is closed at the end of this statement, before the file is
    // opened again.
    Open()->Set("heartTank", std::nanf(""));
    auto reopened = Open();
    const auto value = reopened->Get("heartTank");
    ASSERT_TRUE(value && std::holds_alternative<float>(*value));
    // A NaN is not equal to itself, so comparing the values would fail even when the right one
    // came back.
    EXPECT_TRUE(std::isnan(std::get<float>(*value)));
    EXPECT_TRUE(reopened->RecoveryMessage().empty());
}

TEST_F(SqliteSettingsStoreTest, DeletingEverythingSurvivesReopening) {
    {
        auto store = Open();
        store->Set("a", 1);
        store->DeleteAll();
        // Written after the clearing, to show that the store still works then and that just the
        // older key is gone.
        store->Set("b", 2);
    }
    const auto all = Open()->All();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].key, "b");
}

// Other tools read this file, so its table and column types are fixed.
TEST_F(SqliteSettingsStoreTest, FileHoldsThePrefsTableWithTypedValues) {
    {
        auto store = Open();
        store->Set("i", 7);
        store->Set("f", 0.5f);
        store->Set("s", std::string("x"));
    }
    // The store was closed by the block above, so this plain connection reads a finished file.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    // The subquery repeats the table's SQL in each row. typeof gives the type SQLite really
    // stored, which the kind column alone would not prove.
    ASSERT_EQ(sqlite3_prepare_v2(db,
                                 "SELECT (SELECT sql FROM sqlite_master WHERE name = 'prefs'), key, kind, typeof(value) "
                                 "FROM prefs ORDER BY key",
                                 -1, &statement, nullptr),
              SQLITE_OK);
    std::vector<std::string> rows;
    std::string schema;
    // Column 0 is the schema; columns 1 to 3 are joined with spaces, so the key f with the value
    // 0.5 becomes "f float real".
    while (sqlite3_step(statement) == SQLITE_ROW) {
        schema = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        std::string row;
        for (int column = 1; column <= 3; ++column) {
            row += reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            row += column < 3 ? " " : "";
        }
        rows.push_back(row);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    // SQLite keeps the statement's text, so even a change of spacing in the store's CREATE TABLE
    // fails here.
    EXPECT_EQ(schema,
              "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK(kind IN ('int','float','string')), "
              "value)");
    EXPECT_EQ(rows, (std::vector<std::string>{"f float real", "i int integer", "s string text"}));
}

struct DamagedCase {
    const char* name;
    std::function<void(const fs::path& file)> make;
};

// GoogleTest finds this by argument type and prints the case name on a failure, instead of the
// bytes of the struct.
void PrintTo(const DamagedCase& damaged, std::ostream* out) { *out << damaged.name; }

// With 300 rows of 200 characters the values alone take 60,000 bytes. The table then spreads over
// many pages, and cutting the file loses some of them.
void MakeStoreWithRows(const fs::path& file, int rows) {
    auto store = SqliteSettingsStore::Open(file);
    for (int i = 0; i < rows; ++i) store->Set("key" + std::to_string(i), std::string(200, 'v'));
}

// The first three are broken as databases: no SQLite header, half the pages gone, and the 100-byte
// header with nothing behind it. The last two are sound databases without a prefs table of the
// store's form, and must be treated the same way.
const DamagedCase kDamagedCases[] = {
    {"GarbageBytes", [](const fs::path& file) { WriteBytes(file, std::string(5000, '\x5a') + "not a database"); }},
    {"TruncatedDatabase",
     [](const fs::path& file) {
         MakeStoreWithRows(file, 300);
         const std::string bytes = ReadBytes(file);
         WriteBytes(file, bytes.substr(0, bytes.size() / 2));
     }},
    {"HeaderOnly",
     [](const fs::path& file) {
         MakeStoreWithRows(file, 300);
         WriteBytes(file, ReadBytes(file).substr(0, 100));
     }},
    {"OtherColumns", [](const fs::path& file) { RunSql(file, "CREATE TABLE prefs(name TEXT, data BLOB)"); }},
    {"NoPrefsTable", [](const fs::path& file) { RunSql(file, "CREATE TABLE scores(player TEXT, points INT)"); }},
};

class SqliteSettingsStoreDamageTest : public ::testing::TestWithParam<DamagedCase> {
protected:
    TempDir dir;
    fs::path file = dir / "roadguard.db";
};

TEST_P(SqliteSettingsStoreDamageTest, FileIsSetAsideAndAFreshStoreWorks) {
    GetParam().make(file);
    // Read before opening, since opening moves the file away and puts a new one under its name.
    const std::string original = ReadBytes(file);
    // Starts after the damage is made, because some cases open a store of their own to do it.
    LogCapture log;

    auto store = SqliteSettingsStore::Open(file);

    const std::vector<fs::path> copies = DamagedCopies(dir);
    ASSERT_EQ(copies.size(), 1u);
    // Compared inside EXPECT_TRUE so that a failure prints this sentence and not thousands of raw
    // bytes.
    EXPECT_TRUE(ReadBytes(copies[0]) == original) << "the set-aside file differs from the damaged one";
    const std::string& message = store->RecoveryMessage();
    // The message has to name both the original path and the copy, so that a user can find the old
    // data.
    EXPECT_NE(message.find(file.string()), std::string::npos) << message;
    EXPECT_NE(message.find(copies[0].string()), std::string::npos) << message;
    // Exactly one error is logged, with the same words the store gives to its caller.
    EXPECT_EQ(log.errors, std::vector<std::string>{message});
    EXPECT_TRUE(store->All().empty());

    store->Set("Coin", 30);
    store.reset();
    auto reopened = SqliteSettingsStore::Open(file);
    // The recovery is told once: the replacement file opens like any other.
    EXPECT_TRUE(reopened->RecoveryMessage().empty());
    EXPECT_EQ(reopened->Get("Coin"), PrefValue(30));
}

// The case name becomes part of the test name, so it may hold only letters, digits and underscores
// and must be unique.
INSTANTIATE_TEST_SUITE_P(Files, SqliteSettingsStoreDamageTest, ::testing::ValuesIn(kDamagedCases),
                         [](const ::testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

TEST_F(SqliteSettingsStoreTest, ASecondDamageInTheSameSecondGetsItsOwnName) {
    LogCapture log;
    WriteBytes(file, "first garbage, long enough to be no database at all.............................................");
    // The returned store is dropped at once, so no connection is open when the file is overwritten
    // with the second garbage.
    Open();
    WriteBytes(file, "second garbage, long enough to be no database at all............................................");
    Open();
    // Both openings normally fall within one second, so two copies remain only if the second did
    // not take the name of the first.
    EXPECT_EQ(DamagedCopies(dir).size(), 2u);
}

TEST_F(SqliteSettingsStoreTest, AnEmptyFileBecomesAStoreWithoutComplaint) {
    // SQLite takes a file of zero bytes for a new database, so there is nothing to set aside.
    WriteBytes(file, "");
    auto store = Open();
    EXPECT_TRUE(store->RecoveryMessage().empty());
    store->Set("Map", 2);
    store.reset();
    EXPECT_EQ(Open()->Get("Map"), PrefValue(2));
    EXPECT_TRUE(DamagedCopies(dir).empty());
}

TEST_F(SqliteSettingsStoreTest, MissingFolderIsAnErrorNotARecovery) {
    // The store creates its file but not the folder around it. With nothing to rescue, the caller
    // gets an exception and no store.
    EXPECT_THROW(SqliteSettingsStore::Open(dir / "no-such-folder" / "roadguard.db"), std::runtime_error);
}

// Another program dropped the table: no damage, so nothing is set aside, and the write that meets it
// tries a new connection, which finds an empty file and saves everything memory holds in it.
TEST_F(SqliteSettingsStoreTest, ATableDroppedByAnotherProgramIsMadeAgainWithEveryValue) {
    auto store = Open();
    store->Set("Coin", 10);
    store->Set("userName", std::string("tester"));
    // Done over a second connection while the store keeps its own open, so the store learns of it
    // at its next write.
    RunSql(file, "DROP TABLE prefs");
    LogCapture log;

    store->Set("Coin", 20);

    EXPECT_EQ(store->LastWriteError(), "");
    EXPECT_EQ(store->UnsavedReason(), "");
    EXPECT_TRUE(log.errors.empty());
    EXPECT_TRUE(DamagedCopies(dir).empty());
    store.reset();
    auto reopened = Open();
    EXPECT_EQ(reopened->Get("Coin"), PrefValue(20));
    // This key was not set again after the drop, so its value can only have come from the store's
    // memory.
    EXPECT_EQ(reopened->Get("userName"), PrefValue(std::string("tester")));
}

struct BadRowCase {
    const char* name;
    const char* insert;  // one row that cannot be read as its kind
};

void PrintTo(const BadRowCase& bad, std::ostream* out) { *out << bad.name; }

// 4294967296 is 2 to the 32nd and does not fit an int. The byte C3 opens a two-byte UTF-8
// character whose second byte is absent, and FF occurs in no UTF-8 text. SQLite allows NULL in a
// TEXT primary key, so that row goes in despite the key. The kind 'bool' breaks the table's own
// CHECK, which has to be switched off for that insert.
const BadRowCase kBadRows[] = {
    {"IntHoldingText", "INSERT INTO prefs VALUES('Coin', 'int', 'twelve')"},
    {"IntOutOfRange", "INSERT INTO prefs VALUES('Coin', 'int', 4294967296)"},
    {"FloatHoldingText", "INSERT INTO prefs VALUES('Coin', 'float', 'x')"},
    {"StringHoldingANumber", "INSERT INTO prefs VALUES('Coin', 'string', 5)"},
    {"StringNotUtf8", "INSERT INTO prefs VALUES('Coin', 'string', CAST(X'C3' AS TEXT))"},
    {"KeyNotUtf8", "INSERT INTO prefs VALUES(CAST(X'FF43' AS TEXT), 'int', 1)"},
    {"KeyNotText", "INSERT INTO prefs VALUES(X'00', 'int', 1)"},
    {"NullKey", "INSERT INTO prefs VALUES(NULL, 'int', 1)"},
    {"UnknownKind", "PRAGMA ignore_check_constraints = ON; INSERT INTO prefs VALUES('Coin', 'bool', 1)"},
};

class SqliteSettingsStoreBadRowTest : public ::testing::TestWithParam<BadRowCase> {
protected:
    TempDir dir;
    fs::path file = dir / "roadguard.db";
};

// One value the store cannot read must not cost the others, nor stay where it breaks every reading.
TEST_P(SqliteSettingsStoreBadRowTest, TheRowMovesToPrefsRejectedAndEveryGoodValueStays) {
    // The keys run from good0 to good85, so good85 below is the last one written.
    constexpr int kGood = 86;
    {
        auto store = SqliteSettingsStore::Open(file);
        for (int i = 0; i < kGood; ++i) store->Set("good" + std::to_string(i), i);
    }
    // Inserted while no store is open, so the bad row is met by the opening that follows.
    RunSql(file, GetParam().insert);
    LogCapture log;

    auto store = SqliteSettingsStore::Open(file);

    EXPECT_EQ(store->All().size(), static_cast<std::size_t>(kGood));
    EXPECT_EQ(store->Get("good85"), PrefValue(85));
    EXPECT_FALSE(store->Get("Coin").has_value());
    // One bad row is no file recovery: this message stays empty, no copy is made, and the news
    // comes through TakeNotices.
    EXPECT_EQ(store->RecoveryMessage(), "");
    EXPECT_TRUE(DamagedCopies(dir).empty());
    const std::vector<std::string> notices = store->TakeNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("moved to the table prefs_rejected"), std::string::npos) << notices[0];
    EXPECT_EQ(log.errors, notices);
    // The name Coin must be usable again, which also shows that no rejected row still holds that
    // primary key.
    store->Set("Coin", 3);
    store.reset();

    auto reopened = SqliteSettingsStore::Open(file);
    EXPECT_TRUE(reopened->TakeNotices().empty()) << "the row was moved once";
    // The 86 good values and the new Coin make 87.
    EXPECT_EQ(reopened->All().size(), static_cast<std::size_t>(kGood + 1));
    reopened.reset();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    // min(reason) is NULL when no row has a reason, so the check below proves that one was
    // recorded along with the row.
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*), min(reason) FROM prefs_rejected", -1, &statement, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(statement, 0), 1);
    EXPECT_NE(sqlite3_column_text(statement, 1), nullptr);
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

INSTANTIATE_TEST_SUITE_P(Rows, SqliteSettingsStoreBadRowTest, ::testing::ValuesIn(kBadRows),
                         [](const ::testing::TestParamInfo<BadRowCase>& info) { return std::string(info.param.name); });

TEST_F(SqliteSettingsStoreTest, DamageFoundByAWriteSetsTheFileAsideAndKeepsEveryValue) {
    // Stays open throughout, so the damage is met by a write and not by the checks made on
    // opening.
    auto store = Open();
    store->Set("Coin", 10);
    store->Set("NameUser", std::string("tester"));
    store->Set("DeleteMe", 1);
    // Another program writes the file properly (so the store reads it afresh), then garbles the
    // table's pages: damage that comes after the opening checks.
    RunSql(file, "UPDATE prefs SET value = value; PRAGMA wal_checkpoint(TRUNCATE)");
    std::string bytes = ReadBytes(file);
    // The SQLite header holds the page size at offset 16, high byte first: the bytes 10 00 give
    // 4096.
    const std::size_t pageSize = (static_cast<unsigned char>(bytes[16]) << 8) | static_cast<unsigned char>(bytes[17]);
    const std::size_t tableRoot = 2;  // the first table made in a fresh file
    // Makes sure the page to be garbled is in the main file; the checkpoint above brought it there
    // from the write-ahead log.
    ASSERT_GE(bytes.size(), tableRoot * pageSize);
    // Pages are numbered from 1, so page 2 starts one page size in. With 4096 that overwrites
    // bytes 4096 to 8191 and leaves the header page readable.
    bytes.replace((tableRoot - 1) * pageSize, pageSize, pageSize, '\xff');
    {
        // Opening with in and out together does not empty the file first; the bytes change in
        // place, beneath the store's open connection.
        std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    // Keeps the expected error out of the test output.
    LogCapture log;

    // The first write after the damage, and the next one must already land in the replacement
    // file.
    store->DeleteKey("DeleteMe");
    store->Set("Coin", 20);

    EXPECT_NE(store->RecoveryMessage().find("moved to"), std::string::npos) << store->RecoveryMessage();
    EXPECT_EQ(DamagedCopies(dir).size(), 1u);
    EXPECT_TRUE(store->LastWriteError().empty()) << store->LastWriteError();
    store.reset();
    auto reopened = Open();
    EXPECT_TRUE(reopened->RecoveryMessage().empty()) << reopened->RecoveryMessage();
    EXPECT_EQ(reopened->Get("Coin"), PrefValue(20));
    EXPECT_EQ(reopened->Get("NameUser"), PrefValue(std::string("tester")));
    EXPECT_FALSE(reopened->Get("DeleteMe").has_value()) << "the write that found the damage still happens";
}

// Each case sets the environment, then restores what was there.
class SqliteSettingsStoreFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both variables are saved before either is changed, so TearDown can put back the real
        // ones.
        Save("HOME", home_);
        Save("XDG_DATA_HOME", dataHome_);
        setenv("HOME", (dir / "home").c_str(), 1);
    }
    void TearDown() override {
        Restore("HOME", home_);
        Restore("XDG_DATA_HOME", dataHome_);
    }

    TempDir dir;

private:
    static void Save(const char* name, std::optional<std::string>& into) {
        // Copied into a string, because a later setenv may invalidate the pointer. An unset
        // variable leaves the optional empty, which Restore keeps apart from one set to an empty
        // text.
        if (const char* value = getenv(name)) into = value;
    }
    static void Restore(const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            // Setting an empty value would not be the same as the variable being absent, so it is
            // removed.
            unsetenv(name);
        }
    }
    std::optional<std::string> home_;
    std::optional<std::string> dataHome_;
};

TEST_F(SqliteSettingsStoreFolderTest, StoreFolderFollowsXdgDataHomeOrHome) {
    struct Case {
        // Empty means the variable is not set at all.
        std::optional<std::string> dataHome;
        fs::path expected;
    };
    // The XDG rules call for absolute paths, so the relative value in the last row is ignored and
    // the folder under HOME is used, as if nothing were set.
    const Case cases[] = {
        {(dir / "xdg").string(), dir / "xdg" / "roadguard"},
        {std::nullopt, dir / "home" / ".local" / "share" / "roadguard"},
        {"relative/xdg", dir / "home" / ".local" / "share" / "roadguard"},
    };
    for (const Case& c : cases) {
        if (c.dataHome) {
            setenv("XDG_DATA_HOME", c.dataHome->c_str(), 1);
        } else {
            unsetenv("XDG_DATA_HOME");
        }
        EXPECT_EQ(SqliteSettingsStore::DefaultDataFolder(), c.expected);
        // Asking for the folder also creates it with its parents; the test makes none of them
        // itself.
        EXPECT_TRUE(fs::is_directory(c.expected));
    }
}

}  // namespace

namespace {

// Found by fuzzing: a header claiming impossible sizes ran the integrity check out of memory, which
// was taken for a passing lack of memory and stopped the game from starting.
TEST(SqliteSettingsStoreFuzzFinding, AHeaderWithImpossibleSizesIsSetAside) {
    TempDir dir;
    const auto file = dir.path() / "roadguard.db";
    // Works on a copy, since opening moves the file aside and the sample in the source tree must
    // stay as it is.
    std::filesystem::copy_file(std::filesystem::path(ROADGUARD_SOURCE_DIR) / "tests/fuzz/fuzz_store_file/impossible_sizes.db",
                               file);
    auto store = engine::SqliteSettingsStore::Open(file);
    EXPECT_FALSE(store->RecoveryMessage().empty());
    // Shows that the replacement takes values, not merely that the opening came back.
    store->Set("Coin", 5);
    EXPECT_EQ(std::get<int>(*store->Get("Coin")), 5);
}

}  // namespace

namespace {

// Found by fuzzing: files whose only damage is an index that no longer matches its table. The quick
// check let them through; writes then failed as malformed or changed the wrong row.
TEST(SqliteSettingsStoreFuzzFinding, AnIndexOutOfStepWithItsTableIsSetAsideOnOpening) {
    for (const char* name : {"hidden_damage.db", "wrong_row.db"}) {
        // A new folder for each sample, so the copy and anything set aside cannot meet those of
        // the round before.
        TempDir dir;
        const auto file = dir.path() / "roadguard.db";
        std::filesystem::copy_file(std::filesystem::path(ROADGUARD_SOURCE_DIR) / "tests/fuzz/fuzz_store_file" / name, file);
        {
            auto store = engine::SqliteSettingsStore::Open(file);
            EXPECT_FALSE(store->RecoveryMessage().empty()) << name;
            store->Set("fuzz", 42);
            EXPECT_TRUE(store->LastWriteError().empty()) << name;
        }
        auto reopened = engine::SqliteSettingsStore::Open(file);
        EXPECT_TRUE(reopened->RecoveryMessage().empty()) << name;
        // The single entry is the one written above: nothing was read over from the damaged file.
        ASSERT_EQ(reopened->All().size(), 1u) << name;
        EXPECT_EQ(std::get<int>(*reopened->Get("fuzz")), 42) << name;
    }
}

}  // namespace

namespace {

// Found by fuzzing: files SQLite reads but will not write (an unsupported format, a header that
// asks for a newer SQLite to write it, a prefs table with a CHECK of its own). Taken for trouble
// they left the game on unsaved settings at every start; they cannot serve as a store, so they are
// set aside, at the latest by the first write.
TEST(SqliteSettingsStoreFuzzFinding, AFileSqliteWillNotWriteIsSetAside) {
    for (const char* name : {"unsupported_format.db", "refuses_writes.db", "wal_refuses_writes.db", "foreign_check.db"}) {
        TempDir dir;
        const auto file = dir.path() / "roadguard.db";
        std::filesystem::copy_file(std::filesystem::path(ROADGUARD_SOURCE_DIR) / "tests/fuzz/fuzz_store_file" / name, file);
        {
            auto store = engine::SqliteSettingsStore::Open(file);
            // Comes before the message is checked, because some of these files pass the opening
            // and are found out by the first write.
            store->Set("fuzz", 42);
            EXPECT_FALSE(store->RecoveryMessage().empty()) << name;
            // Both texts empty means the value was saved to the new file and is not just held in
            // memory.
            EXPECT_EQ(store->UnsavedReason(), "") << name;
            EXPECT_EQ(store->LastWriteError(), "") << name;
        }
        // Read through a new store after the first has closed, so the value must come from the
        // disk.
        EXPECT_EQ(std::get<int>(*engine::SqliteSettingsStore::Open(file)->Get("fuzz")), 42) << name;
    }
}

}  // namespace
