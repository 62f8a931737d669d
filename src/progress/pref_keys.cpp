/*
 * Matches a settings key against a table of patterns and returns the first entry that fits, which
 * gives the kind and default of the key's value. Matching is recursive: literal characters are
 * consumed one by one, while a placeholder takes its part of the key and hands the remainder back
 * to the same matcher. A key therefore fits only when pattern and key run out together.
 */
#include "progress/pref_keys.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <type_traits>

namespace {

// std::isdigit is undefined for negative values, which a plain char can hold for non-ASCII bytes,
// hence the cast.
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

struct Range {
    long long low = 0;
    long long high = 0;
};

// Reads "{a..b}" at the start of `pattern`; false when it is not a range placeholder.
bool ReadRange(std::string_view pattern, Range& range, std::size_t& length) {
    // For "{1..38}_x" the brace is at 6 and the dots at 2: low is read from "1", high from
    // "38}_x", where stoll stops at the brace, and length becomes 7.
    const std::size_t close = pattern.find('}');
    const std::size_t dots = pattern.find("..");
    // Missing dots give npos, the largest position, so the last test refuses them just like dots
    // that belong to a later placeholder.
    if (pattern.empty() || pattern[0] != '{' || close == std::string_view::npos || dots > close) return false;
    range = {std::stoll(std::string(pattern.substr(1, dots - 1))), std::stoll(std::string(pattern.substr(dots + 2)))};
    length = close + 1;
    return true;
}

// A number as the game writes it: decimal digits without a leading zero.
std::size_t NumberLength(std::string_view key) {
    const auto end = std::find_if_not(key.begin(), key.end(), IsDigit);
    const auto length = static_cast<std::size_t>(end - key.begin());
    // Zero means no usable number: "0" has length 1, "07" gives 0, and more than 18 digits are
    // refused so that stoll cannot overflow a long long.
    return (length > 1 && key[0] == '0') || length > 18 ? 0 : length;
}

// Declared early because the placeholder helpers and this function call each other.
bool Matches(std::string_view pattern, std::string_view key);

// Tries the shortest non-empty text first. For "heart12" against "heart{*}" nothing may follow the
// text, so taking "1" fails and taking "12" succeeds; plain "heart" never enters the loop.
bool MatchesAnyText(std::string_view rest, std::string_view key) {
    for (std::size_t taken = 1; taken <= key.size(); ++taken) {
        if (Matches(rest, key.substr(taken))) return true;
    }
    return false;
}

// The number takes the whole run of digits, with no second try at a shorter one: "item12" reads as
// 12 and fails 1..8 instead of matching item1 with a "2" left over.
bool MatchesNumber(std::string_view pattern, std::string_view key) {
    Range range;
    std::size_t placeholder = 0;
    if (!ReadRange(pattern, range, placeholder)) return false;
    const std::size_t digits = NumberLength(key);
    if (digits == 0) return false;
    const long long number = std::stoll(std::string(key.substr(0, digits)));
    return number >= range.low && number <= range.high && Matches(pattern.substr(placeholder), key.substr(digits));
}

bool Matches(std::string_view pattern, std::string_view key) {
    // Must come first, as the tests below read pattern[0]. It also keeps "Map" from accepting
    // "MapMax".
    if (pattern.empty()) return key.empty();
    if (pattern.starts_with("{*}")) return MatchesAnyText(pattern.substr(3), key);
    if (pattern[0] == '{') return MatchesNumber(pattern, key);
    return !key.empty() && key[0] == pattern[0] && Matches(pattern.substr(1), key.substr(1));
}

std::vector<PrefKey> BuildTable() {
    using namespace std::string_literals;
    // The literal's type sets the kind: 0 is Int, 0.0f is Float, ""s is String. Where two patterns
    // could fit one key, the earlier entry wins.
    return {
        {"Map", 1},
        {"MapMax", 1},
        {"MapMax_{2..3}", 2},
        {"NumberStar{1..38}", 0},
        {"NumberStar{1..38}_{2..3}", 0},
        {"SetMapTargetttt", -1},
        {"SetMapTargetttt{2..3}", -1},
        {"starMission", -10},
        {"starMission_{2..3}", -10},
        {"Wined", 0},
        {"Wined_{2..3}", 0},
        {"LevelMap", ""s},
        {"PassLevel{1..38}", 0},
        {"NumberDisplayRate", 0},
        {"Coin", 0},
        {"item{1..8}", 0},
        {"GiftItem{1..8}", 0},
        {"FireCrackerrrr{1..6}", 1.0f},
        {"heart{*}", 0.0f},
        {"speedMove{*}", 0.0f},
        {"timeBurn{*}", 0.0f},
        {"enemyIndex{*}", 0},
        {"DentaTimeStable", -1.0f},
        {"FirstItem6", 0},
        {"Item7First", 1},
        {"Item8First", 1},
        {"RemoveAds", 0},
        {"BuyStarterPack", 0},
        {"Purchase{*}", ""s},
        {"TimerOut", 0},
        {"TimerVideo", 0},
        {"DRCurIndex", 0},
        {"DRCurDay", ""s},
        {"DailyRewardInfor", ""s},
        {"DailyRewardInforRejected", ""s},
        {"DRCurDayDailyQuest", ""s},
        {"KillEnemyDailuQuest", 0},
        {"KillEnemyDailuQuestcurrent", 0},
        {"WatchVideo5DailuQuest", 0},
        {"WatchVideo5DailuQuestcurrent", 0},
        {"NewLevelDailuQuest", 0},
        {"NewLevelDailuQuestcurrent", 0},
        {"PlayGameDailuQuest", 0},
        {"PlayGameDailuQuestcurrent", 0},
        {"AllDailuQuest", 0},
        {"AllDailuQuestcurrent", 0},
        {"year{*}", 0},
        {"month{*}", 0},
        {"date{*}", 0},
        {"hour{*}", 0},
        {"minute{*}", 0},
        {"second{*}", 0},
        {"PlayerHack", 0},
        {"DisplayPobupWarring", 0},
        {"GetGiftCode{*}", 0},
        {"RemoteConfigAnswer", ""s},
        {"RateUsData", 0},
        {"RateUsCount", 0},
        {"ISRated", 0},
        {"CountRate", 0},
        {"SoundNormal", 1},
        {"SoundTrack", 1},
        {"CheckBugSound111", 1},
        {"userName", ""s},
        {"userID", ""s},
        {"userScore", 0},
        {"IsLoginLb", 0},
        {"IsLOginFb", 0},
        {"NotificationSetting", 1},
        {"LocalPlayerName", ""s},
        {"LeaderboardBest{*}", 0},
    };
}

}  // namespace

const char* PrefKindName(PrefKind kind) {
    switch (kind) {
        case PrefKind::Int: return "int";
        case PrefKind::Float: return "float";
        case PrefKind::String: return "string";
    }
    return "";
}

// The value's alternatives come in the order of PrefKind.
static_assert(std::is_same_v<std::variant_alternative_t<0, engine::PrefValue>, int>);
static_assert(std::is_same_v<std::variant_alternative_t<1, engine::PrefValue>, float>);
static_assert(std::is_same_v<std::variant_alternative_t<2, engine::PrefValue>, std::string>);

// The cast needs the enum and the variant in the same order. The asserts check only the variant,
// so reordering the enum would go unnoticed.
PrefKind PrefKindOf(const engine::PrefValue& value) { return static_cast<PrefKind>(value.index()); }

const std::vector<PrefKey>& PrefKeys::All() {
    static const std::vector<PrefKey> table = BuildTable();
    return table;
}

const PrefKey* PrefKeys::Find(const std::string& key) {
    const auto& table = All();
    const auto found =
        std::find_if(table.begin(), table.end(), [&](const PrefKey& entry) { return Matches(entry.pattern, key); });
    // Points into the static table, so it stays valid after the call and the caller must not free
    // it.
    return found == table.end() ? nullptr : &*found;
}
