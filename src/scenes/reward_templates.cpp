/*
 * Loads the daily calendar, the timed gift and the quest list from their JSON documents and checks
 * every field on the way. The three loaders share one course: ReadDocument throws at once if there
 * is no object to read, the small readers then collect faults entry by entry, and a last
 * ThrowIfAny decides whether the result is handed out. Entries with faults are skipped during the
 * walk, but a caller never sees the gap, because the same faults make the load throw.
 */
#include "scenes/reward_templates.h"

#include <array>
#include <optional>
#include <string>

#include "gameplay_ui/event_dispatcher.h"
#include "scenes/json_fields.h"

using namespace json_fields;

namespace {

// The position is the value: ReadReward casts the index to RewardKind, so this order must follow
// the enum's. "item3" stands at index 3 and becomes RewardKind 3.
constexpr std::array kRewardNames{"coin", "item1", "item2", "item3", "item4", "item5", "item6", "item7", "item8"};
// The order here does not matter for the result, since the kind itself is returned. A kind left
// out of this list is refused in the content.
constexpr std::array kQuestKinds{QuestKind::KillEnemy, QuestKind::WatchVideo5, QuestKind::NewLevel, QuestKind::PlayGame,
                                 QuestKind::All};

// Joins the names with commas for a fault message, as in "coin, item1, item2".
std::string Choices(const auto& names) {
    std::string list;
    for (const auto& n : names) list += (list.empty() ? "" : ", ") + std::string(n);
    return list;
}

std::optional<std::string> RequiredText(Faults& faults, const json& o, const std::string& path, const char* key) {
    return Read<std::string>(faults, o, path, key, true, AsString);
}

std::optional<RewardKind> ReadReward(Faults& faults, const json& o, const std::string& path) {
    const auto name = RequiredText(faults, o, path, "reward");
    if (!name) return std::nullopt;
    for (std::size_t i = 0; i < kRewardNames.size(); ++i)
        if (*name == kRewardNames[i]) return static_cast<RewardKind>(i);
    faults.Add(Key(path, "reward"), "\"" + *name + "\" is not one of " + Choices(kRewardNames));
    return std::nullopt;
}

std::optional<QuestKind> ReadQuestKind(Faults& faults, const json& o, const std::string& path) {
    const auto name = RequiredText(faults, o, path, "kind");
    if (!name) return std::nullopt;
    // The accepted words come from QuestKindName and not from a second table, so renaming a kind
    // there also changes what the content must say.
    std::array<const char*, kQuestKinds.size()> names{};
    for (std::size_t i = 0; i < kQuestKinds.size(); ++i) names[i] = QuestKindName(kQuestKinds[i]);
    for (std::size_t i = 0; i < names.size(); ++i)
        if (*name == names[i]) return kQuestKinds[i];
    faults.Add(Key(path, "kind"), "\"" + *name + "\" is not one of " + Choices(names));
    return std::nullopt;
}

std::optional<int> ReadAmount(Faults& faults, const json& o, const std::string& path, const char* key) {
    const auto value = ReadInt(faults, o, path, key, true);
    if (value && *value < 1) faults.Add(Key(path, key), "must be 1 or more, not " + std::to_string(*value));
    // A number below 1 is reported and then treated as absent, so callers need one test for both
    // cases.
    return value && *value >= 1 ? value : std::nullopt;
}

// A list of at least one whole number of 1 or more.
std::vector<int> ReadStages(Faults& faults, const json& o, const std::string& path, const char* key) {
    std::vector<int> stages;
    const json* list = ReadArray(faults, o, path, key, true);
    if (!list) return stages;
    if (list->empty()) faults.Add(Key(path, key), "needs at least one stage");
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string at = Index(Key(path, key), i);
        const auto v = AsInt(faults, (*list)[i], at);
        // A bad stage is reported and left out, so the returned list can be shorter than the one
        // in the content.
        if (v && *v < 1) faults.Add(at, "must be 1 or more, not " + std::to_string(*v));
        else if (v) stages.push_back(static_cast<int>(*v));
    }
    return stages;
}

// Returns a JSON object or throws. After the first ThrowIfAny the document is known to be there,
// so it can be dereferenced; a document of another type has its fault recorded by IsObject and is
// thrown on the same line.
json ReadDocument(Faults& faults, const std::filesystem::path& file) {
    auto doc = ReadJson(faults, file);
    faults.ThrowIfAny();
    if (!IsObject(faults, *doc, "")) faults.ThrowIfAny();
    return std::move(*doc);
}

}  // namespace

DailyCalendar LoadDailyCalendar(const std::filesystem::path& file) {
    Faults faults(file.generic_string());
    const json doc = ReadDocument(faults, file);
    DailyCalendar calendar;
    if (const json* days = ReadArray(faults, doc, "", "days", true)) {
        for (std::size_t i = 0; i < days->size(); ++i) {
            const std::string path = Index("days", i);
            // Moves on to the next day after a wrong entry, so one run reports the faults of the
            // whole calendar.
            if (!IsObject(faults, (*days)[i], path)) continue;
            const auto kind = ReadReward(faults, (*days)[i], path);
            const auto value = ReadAmount(faults, (*days)[i], path, "value");
            // The place in the list is the day, so the order in the content is the order of the
            // calendar.
            if (kind && value) calendar.days.push_back({*kind, *value});
        }
    }
    faults.ThrowIfAny();
    return calendar;
}

TimedGiftContent LoadTimedGift(const std::filesystem::path& file) {
    Faults faults(file.generic_string());
    const json doc = ReadDocument(faults, file);
    TimedGiftContent gift;
    if (const auto gcoin = ReadAmount(faults, doc, "", "gcoin")) gift.gcoin = *gcoin;
    faults.ThrowIfAny();
    return gift;
}

QuestList LoadQuestList(const std::filesystem::path& file) {
    Faults faults(file.generic_string());
    const json doc = ReadDocument(faults, file);
    QuestList list;
    if (const json* quests = ReadArray(faults, doc, "", "quests", true)) {
        for (std::size_t i = 0; i < quests->size(); ++i) {
            const std::string path = Index("quests", i);
            const json& o = (*quests)[i];
            if (!IsObject(faults, o, path)) continue;
            Quest q;
            const auto reward = ReadReward(faults, o, path);
            const auto kind = ReadQuestKind(faults, o, path);
            const auto description = RequiredText(faults, o, path, "description");
            q.count = ReadStages(faults, o, path, "count");
            q.value = ReadStages(faults, o, path, "value");
            // Stage i of count is paid with value i, so the lists must be equally long: counts 5,
            // 10 with the single value 50 are refused. Stages dropped as bad count as absent here
            // and can add this fault to their own.
            if (q.count.size() != q.value.size())
                faults.Add(Key(path, "value"), "needs one reward per stage of \"count\" (" + std::to_string(q.count.size()) +
                                                   "), not " + std::to_string(q.value.size()));
            // Tested after all fields have been read, so a bad reward does not hide a bad
            // description or stage.
            if (!reward || !kind || !description) continue;
            q.rewardKind = *reward;
            q.kind = *kind;
            q.description = *description;
            list.quests.push_back(std::move(q));
        }
    }
    faults.ThrowIfAny();
    return list;
}
