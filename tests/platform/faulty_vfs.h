#pragma once

#include <sqlite3.h>

#include <atomic>

// The system's SQLite VFS with faults on demand, made the default while this object lives, so every
// connection the store opens meets them. Writes can fail as a full disk does (after a number of
// good ones), and the shared-memory index can fail to grow, as it does on a full disk at start-up.
class FaultyVfs {
public:
    FaultyVfs();
    ~FaultyVfs();
    FaultyVfs(const FaultyVfs&) = delete;
    FaultyVfs& operator=(const FaultyVfs&) = delete;

    // From now on, after `goodWrites` more writes every write fails with SQLITE_FULL.
    void FailWritesAfter(int goodWrites) { goodWrites_ = goodWrites; }
    void FailSharedMemory(bool fail) { failSharedMemory_ = fail; }
    // Files cannot be opened at all, as when the rights to read them are missing.
    void FailOpening(bool fail) { failOpening_ = fail; }
    void Heal() {
        goodWrites_ = -1;
        failSharedMemory_ = false;
        failOpening_ = false;
    }

    static FaultyVfs* current;
    // Whether this write may go ahead; counts it.
    bool AllowWrite();
    bool SharedMemoryFails() const { return failSharedMemory_; }
    bool OpeningFails() const { return failOpening_; }
    sqlite3_vfs* real() const { return real_; }

private:
    sqlite3_vfs* real_;
    sqlite3_vfs vfs_;
    std::atomic<int> goodWrites_{-1};  // -1: every write goes ahead
    std::atomic<bool> failSharedMemory_{false};
    std::atomic<bool> failOpening_{false};
};
