#pragma once

#include <filesystem>

#include "rewards/reward_content.h"

// content/daily_gift.json, content/quests.json and content/timed_gift.json; each throws ContentError naming the file and the
// field of every fault.
DailyCalendar LoadDailyCalendar(const std::filesystem::path& file);
QuestList LoadQuestList(const std::filesystem::path& file);
TimedGiftContent LoadTimedGift(const std::filesystem::path& file);
