/*
 * Checks a map number against the map count of the content folder, giving a message when it is out
 * of range.
 */
#include "app/map_number.h"

#include "scenes/game_content.h"

std::optional<std::string> MapNumberProblem(int map, const std::filesystem::path& contentDir) {
    const int maps = CampaignMapCount(contentDir);
    if (maps == 0 || (map >= 1 && map <= maps)) return std::nullopt;
    return "--map " + std::to_string(map) + ": no such map; the maps are 1 to " + std::to_string(maps);
}
