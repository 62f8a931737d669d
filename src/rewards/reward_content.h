#pragma once

#include <string>
#include <vector>


// The kind of progress an event reports (gameplay_ui/event_dispatcher.h).
enum class QuestKind : int;

// What a day of the calendar or a quest pays: Gcoin, or a number of one item (item1..item8).
enum class RewardKind : int { coin = 0, item1, item2, item3, item4, item5, item6, item7, item8 };

struct DayReward {
    RewardKind kind = RewardKind::coin;
    int value = 0;
};

// The daily gift's days in order (content/daily_gift.json).
struct DailyCalendar {
    std::vector<DayReward> days;
};

// One daily quest; "@" in its description stands for the target. Each stage has a target and a
// reward; quests have one stage.
struct Quest {
    RewardKind rewardKind = RewardKind::coin;
    QuestKind kind{};
    std::string description;
    std::vector<int> count;
    std::vector<int> value;
};

// The quests in order (content/quests.json, the list "Achie Data").
struct QuestList {
    std::string name = "Achie Data";
    std::vector<Quest> quests;
};

// What the menu's timed gift pays when it is taken ready (content/timed_gift.json).
struct TimedGiftContent {
    int gcoin = 0;
};

// The settings-key name of a quest kind, "KillEnemy" .. "All".
const char* QuestKindName(QuestKind kind);
// Gcoin through the menu's coin display (with the coin sound) or a number of an item.
void GrantReward(RewardKind kind, int amount, bool itemSound);
