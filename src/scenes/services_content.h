#pragma once

#include <filesystem>
#include <string>

// content/services.json: the leaderboard's name, the link friends are invited to and shared, and
// the return reminder's title and delay (also the time between reminders).
struct ServicesContent {
    std::string leaderboard = "leaderboard_high_score";
    std::string shareLink;
    std::string reminderTitle;
    int reminderDelaySeconds = 86400;
};

// Throws ContentError naming the file and field of every fault.
ServicesContent LoadServicesContent(const std::filesystem::path& file);
