/*
 * Puts a layer between SQLite and the default VFS that can refuse opens, writes and shared-memory
 * mappings on demand. Constructing a FaultyVfs registers it as the default; Open then gives SQLite
 * a file whose method table leads to the functions here, and these pass each call on to the real
 * file unless a fault is switched on. SQLite calls them as plain functions, so they reach the
 * switches through the static current, which must be set while files are open.
 */
#include "platform/faulty_vfs.h"

#include <cstring>
#include <new>

FaultyVfs* FaultyVfs::current = nullptr;

namespace {

// Our file wraps the real one, which SQLite allocates right behind it.
struct FaultyFile {
    // Must stay the first member: SQLite holds a pointer to this base, and Real casts it back to
    // the whole structure.
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<FaultyFile*>(file)->real; }

int Close(sqlite3_file* file) {
    sqlite3_file* real = Real(file);
    // A null table means the real file did not open, so there is nothing to close.
    return real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
}
int Read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    return Real(f)->pMethods->xRead(Real(f), buffer, amount, offset);
}
int Write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
    // Asked first, so a refused write leaves the real file untouched.
    if (!FaultyVfs::current->AllowWrite()) return SQLITE_FULL;
    return Real(f)->pMethods->xWrite(Real(f), buffer, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); }
int Sync(sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    if (FaultyVfs::current->SharedMemoryFails()) return SQLITE_IOERR_SHMSIZE;
    return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags); }
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int remove) { return Real(f)->pMethods->xShmUnmap(Real(f), remove); }
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    return Real(f)->pMethods->xFetch(Real(f), offset, amount, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) { return Real(f)->pMethods->xUnfetch(Real(f), offset, page); }

// Version 3 tells SQLite that the table also holds the shared-memory methods and Fetch and
// Unfetch. Entries are matched by position, so their order must stay that of sqlite3_io_methods.
const sqlite3_io_methods kMethods = {3,        Close,      Read,      Write,   Truncate,    Sync,
                                     FileSize, Lock,       Unlock,    CheckReservedLock, FileControl, SectorSize,
                                     DeviceCharacteristics, ShmMap, ShmLock, ShmBarrier, ShmUnmap, Fetch, Unfetch};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* faulty = reinterpret_cast<FaultyFile*>(file);
    faulty->real = reinterpret_cast<sqlite3_file*>(faulty + 1);
    // Zeroed so that a null pMethods afterwards reliably means that the real open did not succeed.
    std::memset(faulty->real, 0, static_cast<std::size_t>(FaultyVfs::current->real()->szOsFile));
    // Cleared before the fault check, so that a refused open also leaves SQLite nothing to close.
    faulty->base.pMethods = nullptr;
    if (FaultyVfs::current->OpeningFails()) return SQLITE_CANTOPEN;
    const int code = FaultyVfs::current->real()->xOpen(FaultyVfs::current->real(), name, faulty->real, flags, outFlags);
    // SQLite closes a file only when its methods are set, so a failed open leaves them unset.
    if (faulty->real->pMethods) faulty->base.pMethods = &kMethods;
    return code;
}

}  // namespace

FaultyVfs::FaultyVfs() : real_(sqlite3_vfs_find(nullptr)) {
    // Everything but the name, size, opening and list link stays that of the real VFS, so deleting
    // files, for instance, goes straight to it.
    vfs_ = *real_;
    vfs_.zName = "roadguard-faulty";
    // SQLite allocates this many bytes per file. It must cover both structures: with 8-byte
    // pointers ours takes 16, so a real size of 120 would give 136.
    vfs_.szOsFile = static_cast<int>(sizeof(FaultyFile)) + real_->szOsFile;
    vfs_.xOpen = Open;
    vfs_.pNext = nullptr;
    current = this;
    // The 1 makes it the default. current is set before this, since Open reads it.
    sqlite3_vfs_register(&vfs_, 1);
}

// Connections opened through this object must be closed by now, as their file methods still read
// current.
FaultyVfs::~FaultyVfs() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real_, 1);
    current = nullptr;
}

// A negative count means no limit, and zero refuses from then on. With 2, two writes pass as the
// count goes 2, 1, 0, and the third is refused.
bool FaultyVfs::AllowWrite() {
    int left = goodWrites_.load();
    if (left < 0) return true;
    if (left == 0) return false;
    goodWrites_ = left - 1;
    return true;
}
