/*
 * Reads the gift-code text: Find picks the entry for a code, and CoinReward adds up what that
 * entry pays. Both cut the text with Split.
 */
#include "rewards/gift_code_list.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <string_view>
#include <vector>

#include "platform/log.h"

namespace {

// The parts are views into the text, which must outlive them. Empty parts are kept, so "A;B;"
// gives "A", "B" and an empty one.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t begin = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, begin)) {
        parts.push_back(text.substr(begin, at - begin));
        begin = at + 1;
    }
    parts.push_back(text.substr(begin));
    return parts;
}

// The amount of a "coin+N" reward; none for another kind or an amount that is not a whole number.
std::optional<int> CoinAmount(std::string_view reward) {
    const std::size_t plus = reward.find('+');
    if (plus == std::string_view::npos || reward.substr(0, plus) != "coin") return std::nullopt;
    const std::string_view amount = reward.substr(plus + 1);
    int value = 0;
    const auto [end, error] = std::from_chars(amount.data(), amount.data() + amount.size(), value);
    // The whole amount has to be read: "coin+50x" stops early and gives none, as does a number too
    // large for an int.
    if (error != std::errc() || end != amount.data() + amount.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string GiftCodeList::WithoutCarriageReturns(const std::string& text) {
    std::string out = text;
    std::erase(out, '\r');
    return out;
}

std::optional<std::string> GiftCodeList::Find(const std::string& list, const std::string& code) {
    if (code.empty()) return std::nullopt;
    for (const std::string_view entry : Split(list, ';')) {
        engine::Log::Info("gift code1=" + std::string(entry));
        // An entry without "-" is compared whole, since substr then runs to its end.
        if (entry.substr(0, entry.find('-')) == code) return std::string(entry);
    }
    return std::nullopt;
}

int GiftCodeList::CoinReward(const std::string& entry) {
    const std::vector<std::string_view> fields = Split(entry, '-');
    // Field 0 is the code and is skipped. "A1-coin+50-coin+25" gives 75, and a field of another
    // kind adds 0. The wider total cannot overflow while adding ints, and is clamped before it is
    // narrowed.
    long long total = 0;
    for (std::size_t i = 1; i < fields.size(); ++i) total += CoinAmount(fields[i]).value_or(0);
    return static_cast<int>(std::clamp<long long>(total, INT_MIN, INT_MAX));
}
