/*
 * Decides which folder holds a command's save, makes it if needed and removes it again when it was
 * a temporary one. The constructor chooses between the given folder, a scratch folder and the
 * player's own, then has Problem check the choice and throws if it finds a reason against it.
 */
#include "app/data_folder.h"

#include <unistd.h>

#include <cerrno>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/sqlite_settings_store.h"

namespace fs = std::filesystem;

namespace {

std::string ErrnoText() { return std::generic_category().message(errno); }

// Returns the reason the folder cannot be used, or nullopt. A missing folder is made together with
// its parents.
std::optional<std::string> Problem(const fs::path& folder) {
    std::error_code error;
    const fs::file_status status = fs::status(folder, error);
    if (fs::exists(status) && !fs::is_directory(status))
        return fs::is_regular_file(status) ? "it is a file, not a folder" : "it is not a folder";
    if (!fs::exists(status) && !fs::create_directories(folder, error) && error)
        return "it cannot be made (" + error.message() + ")";
    // A folder that takes no writes is no refusal: the store reads what it can and plays with
    // progress in memory, and says so.
    return std::nullopt;
}

// The failure is not reported here: the path goes back to the constructor, whose check tries to
// make the folder again and words the reason.
fs::path PlayerSaveFolder() {
    try {
        return engine::SqliteSettingsStore::DefaultDataFolder();
    } catch (const fs::filesystem_error& e) {
        return e.path1();  // the folder it could not make; the check says why
    }
}

fs::path MakeScratchFolder() {
    std::error_code error;
    const fs::path parent = fs::temp_directory_path(error);
    if (error) throw std::runtime_error("cannot find a folder for a temporary save (" + error.message() + ")");
    // mkdtemp overwrites the six X characters in place, so it needs this writable string, which
    // then holds the real name.
    std::string folder = (parent / "roadguard-XXXXXX").string();
    if (!::mkdtemp(folder.data()))
        throw std::runtime_error("cannot make a temporary data folder in " + parent.string() + " (" + ErrnoText() + ")");
    return folder;
}

}  // namespace

DataFolder::DataFolder(const fs::path& given, Default fallback) {
    // True only when nothing was given, so the destructor never deletes a folder the user named.
    scratch_ = given.empty() && fallback == Default::scratch;
    path_ = !given.empty() ? given : scratch_ ? MakeScratchFolder() : PlayerSaveFolder();
    if (const auto problem = Problem(path_)) {
        std::error_code ignored;
        // The destructor does not run for an object whose constructor throws, so the scratch
        // folder has to be removed here.
        if (scratch_) fs::remove_all(path_, ignored);
        throw std::runtime_error("cannot use the data folder " + path_.string() + ": " + *problem);
    }
}

DataFolder::~DataFolder() {
    if (!scratch_) return;
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}
