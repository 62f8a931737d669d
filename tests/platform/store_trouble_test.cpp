// A settings file in trouble that is no damage (a full disk, a read-only file or folder, another
// process on the save) is left as it is, and values the disk refuses are held until it takes them.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/faulty_vfs.h"
#include "platform/sqlite_settings_store.h"
#include "platform/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::PrefValue;
using engine::SqliteSettingsStore;

// A file that cannot be opened yields an empty string, just as an empty file does, so a comparison
// with earlier bytes also fails when the file has gone. Binary mode keeps every byte as stored.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every file in the folder with its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    // Keyed by name, so comparing two snapshots shows files that were added, removed or changed,
    // whatever order the folder is listed in. Subfolders are not descended into.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = ReadBytes(entry.path());
    return files;
}

// Matches a substring of a single line, so tests can pin the telling part of a notice without its
// full wording. An empty list gives false.
bool Mentions(const std::vector<std::string>& lines, const std::string& part) {
    for (const std::string& line : lines)
        if (line.find(part) != std::string::npos) return true;
    return false;
}

// Makes a file or folder read-only in a way that holds for root as well: the immutable flag for
// root, whom permission bits do not stop, the permission bits for anyone else.
class ReadOnly {
public:
    // The protection lasts as long as the object. It must end before the fixture's TempDir is
    // removed, which holds because a local of the test body is destroyed before the fixture's
    // members, also when the test is skipped.
    explicit ReadOnly(fs::path path) : path_(std::move(path)) { Apply(true); }
    ~ReadOnly() { Apply(false); }
    // A copy's destructor would lift the protection while the original still counts on it.
    ReadOnly(const ReadOnly&) = delete;
    ReadOnly& operator=(const ReadOnly&) = delete;

    // Whether writing really is refused here (a file system without the flag would not refuse it).
    bool Holds() const {
        // For a folder the thing to be refused is creating an entry, so a new name is tried; for a
        // file it is opening that file for writing. O_TRUNC is left out, so a successful probe
        // does not alter the file's bytes.
        const fs::path probe = fs::is_directory(path_) ? path_ / "probe" : path_;
        const int file = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (file < 0) return true;
        ::close(file);
        // Removes only the entry the probe created, never the file under test.
        if (probe != path_) fs::remove(probe);
        return false;
    }

private:
    void Apply(bool on) const {
        // Permission bits are changed for owner, group and others together: a folder with mode
        // 0755 becomes 0555 while protected.
        if (::geteuid() != 0) {
            fs::permissions(path_, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                            on ? fs::perm_options::remove : fs::perm_options::add);
            return;
        }
        // Opened for reading because a folder cannot be opened for writing, and neither can a file
        // that is already immutable, which is the state when the flag has to be cleared.
        const int file = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (file < 0) return;
        int flags = 0;
        // The current flags are read first so that only the immutable bit changes. Where the file
        // system does not support them the path simply stays writable, and Holds() tells the test
        // so.
        if (::ioctl(file, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ::ioctl(file, FS_IOC_SETFLAGS, &flags);
        }
        ::close(file);
    }

    fs::path path_;
};

class StoreTroubleTest : public ::testing::Test {
protected:
    // A save with two values, closed as the game closes it.
    void Seed() {
        // The store is closed at the end of this scope, which also frees the folder: a test could
        // not open its own store while this one held it.
        auto store = SqliteSettingsStore::Open(file);
        store->Set("Coin", 500);
        store->Set("userName", std::string("tester"));
    }

    // After the trouble has gone: the next write saves everything held, and a reopened store has it.
    void ExpectEverythingSavedByTheNextWrite(std::unique_ptr<SqliteSettingsStore> store) {
        // Call this only once the trouble is lifted, with Coin set to 600 during it and the seeded
        // userName untouched. Coin is not written again here, so finding 600 in the reopened store
        // proves that writing Map carried the held value along.
        store->Set("Map", 3);
        EXPECT_EQ(store->UnsavedReason(), "");
        EXPECT_EQ(store->LastWriteError(), "");
        EXPECT_TRUE(Mentions(store->TakeNotices(), "Progress is saved again")) << "the player is told";
        // Ownership was handed over for this step: the folder admits one store at a time, so the
        // old one must be closed before reopening, and the values then have to come from disk, not
        // from its memory.
        store.reset();
        auto reopened = SqliteSettingsStore::Open(file);
        EXPECT_EQ(reopened->Get("Coin"), PrefValue(600));
        EXPECT_EQ(reopened->Get("userName"), PrefValue(std::string("tester")));
        EXPECT_EQ(reopened->Get("Map"), PrefValue(3));
        EXPECT_TRUE(reopened->TakeNotices().empty());
    }

    // Coin as the file holds it, read past the store.
    int StoredCoin() const {
        // A separate read-only connection sees what is in the database while the store may hold
        // something newer in memory. A missing row or a failed open or prepare ends as -1, which
        // no test stores.
        sqlite3* db = nullptr;
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'Coin'", -1, &statement, nullptr);
        const int coin = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
        // The statement has to be finalized first, because sqlite3_close refuses to close a
        // connection that still has one.
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return coin;
    }

    // Declared before the path because that initializer uses it. As a fixture member it outlives
    // the stores and guards local to a test, so the folder is removed after they have let go.
    TempDir dir;
    fs::path file = dir / SqliteSettingsStore::kFileName;
};

// A full disk cannot grow the shared-memory index, which SQLite reports as an I/O error at start-up.
TEST_F(StoreTroubleTest, DiskFullAtStartUpKeepsTheFileAndItsValues) {
    Seed();
    const std::string before = ReadBytes(file);
    // Set up after seeding, so the seed is written normally, and switched to failing before Open,
    // so start-up itself meets the trouble.
    FaultyVfs vfs;
    vfs.FailSharedMemory(true);
    vfs.FailWritesAfter(0);

    // The I/O error must not be taken for damage: there is no recovery message, the stored 500 is
    // still readable, and further down no file in the folder has been set aside.
    auto store = SqliteSettingsStore::Open(file);
    EXPECT_EQ(store->RecoveryMessage(), "");
    EXPECT_EQ(store->Get("Coin"), PrefValue(500));
    store->Set("Coin", 600);

    EXPECT_EQ(store->Get("Coin"), PrefValue(600)) << "memory holds what the disk refused";
    EXPECT_EQ(store->UnsavedReason(), "disk full");
    EXPECT_NE(store->LastWriteError().find("Coin"), std::string::npos) << store->LastWriteError();
    EXPECT_TRUE(Mentions(store->TakeNotices(), "Progress cannot be saved (disk full)"));
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing two whole database files.
    EXPECT_TRUE(ReadBytes(file) == before);
    for (const auto& [name, bytes] : Snapshot(dir.path())) EXPECT_EQ(name.find(".damaged-"), std::string::npos) << name;

    vfs.Heal();
    ExpectEverythingSavedByTheNextWrite(std::move(store));
}

TEST_F(StoreTroubleTest, DiskFullInPlayHoldsEveryLaterWriteUntilThereIsRoom) {
    Seed();
    FaultyVfs vfs;
    auto store = SqliteSettingsStore::Open(file);
    // The store is already open when the disk fills, unlike in the start-up test, so the refusal
    // first shows in Set.
    vfs.FailWritesAfter(0);

    // Only the final state may matter once there is room: Coin passes through 550 to 600, and
    // "gone" is created and deleted without ever reaching the file.
    store->Set("Coin", 550);
    store->Set("gone", 1);
    store->DeleteKey("gone");
    store->Set("Coin", 600);

    EXPECT_EQ(store->UnsavedReason(), "disk full");
    EXPECT_EQ(store->TakeNotices().size(), 1u) << "one notice, not one per write";
    // Read while the store is still open: memory says 600, the file still says 500.
    EXPECT_EQ(StoredCoin(), 500) << "the file keeps its last good state";
    EXPECT_FALSE(store->Get("gone").has_value());

    vfs.Heal();
    ExpectEverythingSavedByTheNextWrite(std::move(store));
}

TEST_F(StoreTroubleTest, ReadOnlyFileIsReadAndLeftAsItIs) {
    Seed();
    const std::string before = ReadBytes(file);
    // Held by pointer so that the protection can be lifted in mid-test, before the final write is
    // expected to succeed.
    auto readOnly = std::make_unique<ReadOnly>(file);
    if (!readOnly->Holds()) GTEST_SKIP() << "this file system cannot make a file read-only";

    auto store = SqliteSettingsStore::Open(file);
    EXPECT_EQ(store->Get("Coin"), PrefValue(500));
    store->Set("Coin", 600);

    EXPECT_EQ(store->Get("Coin"), PrefValue(600));
    EXPECT_FALSE(store->UnsavedReason().empty());
    EXPECT_TRUE(Mentions(store->TakeNotices(), "Progress cannot be saved"));
    EXPECT_EQ(store->RecoveryMessage(), "");
    EXPECT_TRUE(ReadBytes(file) == before);

    readOnly.reset();
    ExpectEverythingSavedByTheNextWrite(std::move(store));
}

TEST_F(StoreTroubleTest, ReadOnlyFolderIsReadAndLeftAsItIs) {
    Seed();
    // The whole folder is compared, not just the store file. A read-only folder stops entries from
    // being added or removed, but files inside keep their own permissions, so their bytes need
    // checking too.
    const auto before = Snapshot(dir.path());
    auto readOnly = std::make_unique<ReadOnly>(dir.path());
    if (!readOnly->Holds()) GTEST_SKIP() << "this file system cannot make a folder read-only";

    auto store = SqliteSettingsStore::Open(file);
    EXPECT_EQ(store->Get("Coin"), PrefValue(500));
    EXPECT_EQ(store->Get("userName"), PrefValue(std::string("tester")));
    // Checked before any Set, so the reason must come from opening and not from a failed write.
    EXPECT_FALSE(store->UnsavedReason().empty()) << "known at start-up: nothing can be created in the folder";
    store->Set("Coin", 600);

    EXPECT_EQ(store->Get("Coin"), PrefValue(600));
    EXPECT_TRUE(Mentions(store->TakeNotices(), "Progress cannot be saved"));
    EXPECT_EQ(store->RecoveryMessage(), "");
    EXPECT_TRUE(Snapshot(dir.path()) == before);

    readOnly.reset();
    ExpectEverythingSavedByTheNextWrite(std::move(store));
}

// The file could not be read at all: the game plays on fresh values and never writes them over it.
TEST_F(StoreTroubleTest, AFileThatCannotBeReadIsNeverWrittenOver) {
    Seed();
    const std::string before = ReadBytes(file);
    FaultyVfs vfs;
    vfs.FailOpening(true);

    // Opening does not throw. The store starts empty, and Coin has no value although the file
    // holds 500.
    auto store = SqliteSettingsStore::Open(file);
    EXPECT_FALSE(store->Get("Coin").has_value());
    EXPECT_FALSE(store->UnsavedReason().empty());
    EXPECT_TRUE(Mentions(store->TakeNotices(), "cannot be read"));
    EXPECT_EQ(store->RecoveryMessage(), "");

    // Healing the disk is not enough for this store: it never saw the old values, so saving Coin
    // as 1 would replace the unseen 500. The value lives in memory only and the write reports an
    // error.
    vfs.Heal();
    store->Set("Coin", 1);
    EXPECT_EQ(store->Get("Coin"), PrefValue(1));
    EXPECT_FALSE(store->LastWriteError().empty());
    // Closed before the comparison, so anything written on closing would be caught as well.
    store.reset();
    EXPECT_TRUE(ReadBytes(file) == before);
}

TEST_F(StoreTroubleTest, ASecondStoreOnTheFolderIsRefusedWithTheHoldersPid) {
    auto first = SqliteSettingsStore::Open(file);
    try {
        // A different file name in the same folder is refused too, because the lock covers the
        // folder and not one file.
        SqliteSettingsStore::Open(dir / "other.db");
        FAIL() << "a second store opened the same folder";
    } catch (const engine::SaveInUse& refusal) {
        // Both stores belong to this process, so the holder's pid is our own; the lock therefore
        // also keeps out a second store within one process.
        EXPECT_EQ(std::string(refusal.what()),
                  "this save is in use by another Roadguard (pid " + std::to_string(::getpid()) + ")");
    }
    first.reset();
    EXPECT_NO_THROW(SqliteSettingsStore::Open(file));
}

TEST_F(StoreTroubleTest, TheLockOfAKilledProcessIsTakenOver) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child must never leave this block, or it would go on running the test alongside its
    // parent. SIGKILL ends it without running destructors, so the store gets no chance to close or
    // tidy up.
    if (child == 0) {
        auto store = SqliteSettingsStore::Open(file);
        store->Set("Coin", 7);
        ::raise(SIGKILL);
    }
    int status = 0;
    // Waiting makes sure the child is dead before the parent opens the store; otherwise its lock
    // could still be held.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    // The pid file outlives the killed child and still names it, so the file's presence alone must
    // not count as a held lock. After the takeover below it names this process.
    EXPECT_EQ(ReadBytes(dir / engine::SaveFolderLock::kPidFileName), std::to_string(child) + "\n");

    auto store = SqliteSettingsStore::Open(file);
    EXPECT_EQ(store->Get("Coin"), PrefValue(7));
    EXPECT_EQ(ReadBytes(dir / engine::SaveFolderLock::kPidFileName), std::to_string(::getpid()) + "\n");
}

}  // namespace
