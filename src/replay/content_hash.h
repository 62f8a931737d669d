#pragma once

#include <filesystem>
#include <string>

// A hash of every regular file under the folder: each file's path relative to the folder (with '/')
// and its bytes, in sorted path order. Sixteen hex digits; any edit, added or removed file changes it.
// Throws std::filesystem::filesystem_error when the folder cannot be read.
std::string ContentHash(const std::filesystem::path& dir);
