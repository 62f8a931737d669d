#pragma once

#include <filesystem>

#include "rewards/reward_content.h"

// content/daily_gift.json and content/quests.json; both throw ContentError naming the file and the
// field of every fault.
DailyCalendar LoadDailyCalendar(const std::filesystem::path& file);
QuestList LoadQuestList(const std::filesystem::path& file);
