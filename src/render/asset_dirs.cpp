/*
 * Looks for an asset folder beside the running executable first and falls back to a path fixed at
 * compile time, which is returned unchecked.
 */
#include "render/asset_dirs.h"

#include <system_error>

namespace {

std::filesystem::path BesideExecutable(const std::filesystem::path& relative) {
    std::error_code error;
    // The link names the running binary, so the result does not depend on the working directory.
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    const auto beside = executable.parent_path() / relative;
    return std::filesystem::is_directory(beside, error) ? beside : std::filesystem::path{};
}

}  // namespace

std::filesystem::path FindArtDir() {
    const auto beside = BesideExecutable("assets/art");
    return beside.empty() ? std::filesystem::path(ROADGUARD_SOURCE_DIR) / "assets" / "art" : beside;
}

std::filesystem::path FindSoundsDir() {
    const auto beside = BesideExecutable("sounds");
    return beside.empty() ? std::filesystem::path(ROADGUARD_SOUNDS_DIR) : beside;
}
