#pragma once

#include <filesystem>

// assets/art beside the executable, else the source tree's.
std::filesystem::path FindArtDir();
// The generated sounds: sounds/ beside the executable, else the build's.
std::filesystem::path FindSoundsDir();
