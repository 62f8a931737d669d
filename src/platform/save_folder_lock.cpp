#include "platform/save_folder_lock.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

namespace engine {
namespace fs = std::filesystem;

namespace {

bool IsAlive(long pid) { return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM); }

// The holder writes its pid just after taking the lock, so the file may still be empty or name the
// holder before it for a moment.
std::string HolderPid(const fs::path& pidFile) {
    constexpr int kTries = 40;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        std::ifstream in(pidFile);
        long pid = 0;
        if (in >> pid && IsAlive(pid)) return "pid " + std::to_string(pid);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return "pid unknown";
}

// Best effort: a full disk or a read-only folder only costs the pid in another process's message.
void WritePid(const fs::path& pidFile) {
    const int file = ::open(pidFile.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0) return;
    const std::string text = std::to_string(::getpid()) + "\n";
    if (::ftruncate(file, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::write(file, text.data(), text.size());
    }
    ::close(file);
}

}  // namespace

SaveFolderLock::SaveFolderLock(const fs::path& folder) {
    const fs::path opened = folder.empty() ? fs::path(".") : folder;
    folder_ = ::open(opened.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0)
        throw std::runtime_error("cannot open the save folder " + opened.string() + ": " + std::strerror(errno));
    if (::flock(folder_, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(folder_);
        if (error == EWOULDBLOCK)
            throw SaveInUse("this save is in use by another Roadguard (" + HolderPid(opened / kPidFileName) + ")");
        throw std::runtime_error("cannot lock the save folder " + opened.string() + ": " + std::strerror(error));
    }
    WritePid(opened / kPidFileName);
}

SaveFolderLock::~SaveFolderLock() { ::close(folder_); }

}  // namespace engine
