/*
 * Finds the content folder from the path of the running executable, which Linux exposes as a
 * symbolic link.
 */
#include "scenes/content_dir.h"

#include <system_error>

std::filesystem::path FindContentDir() {
    std::error_code error;
    // With an error_code a failed lookup does not throw but leads to the source tree path below.
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const auto beside = executable.parent_path() / "content";
        if (std::filesystem::is_directory(beside, error)) return beside;
    }
    return std::filesystem::path(ROADGUARD_SOURCE_DIR) / "content";
}
