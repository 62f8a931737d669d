#pragma once

#include <filesystem>
#include <stdexcept>

namespace engine {

// Another process holds the save folder.
class SaveInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One process per save folder: an exclusive flock on the folder itself, held while this object
// lives. The kernel drops it when the holder dies, so a stale lock is simply taken over. The
// holder's pid goes into "roadguard.lock" for the refusal message; a read-only folder still locks.
class SaveFolderLock {
public:
    static constexpr const char* kPidFileName = "roadguard.lock";

    // Throws SaveInUse when another process holds the folder, std::runtime_error when the folder
    // cannot be opened.
    explicit SaveFolderLock(const std::filesystem::path& folder);
    ~SaveFolderLock();
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;

private:
    int folder_ = -1;
};

}  // namespace engine
