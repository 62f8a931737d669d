#pragma once

#include <filesystem>
#include <optional>
#include <string>

// Why --map N names no map of the campaign in the content folder ("--map 39: no such map; the maps
// are 1 to 38"), or nothing when it names one. A folder without maps is left to the content check.
std::optional<std::string> MapNumberProblem(int map, const std::filesystem::path& contentDir);
