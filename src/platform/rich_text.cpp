/*
 * Cuts a text into plain and coloured runs, scanning left to right. At the first mark that is
 * incomplete or has a bad colour the scan ends, and everything from there on, later good marks
 * included, becomes plain text.
 */
#include "platform/rich_text.h"

#include <cstdlib>
#include <utility>

namespace engine {

namespace {

constexpr const char* kOpen = "<color=#";
constexpr const char* kClose = "</color>";

std::optional<Color> ParseHex(const std::string& hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Checked first because strtol would accept a sign or quietly stop at a wrong character.
    if (hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return std::nullopt;
    auto channel = [&](std::size_t i) { return static_cast<float>(std::strtol(hex.substr(i, 2).c_str(), nullptr, 16)) / 255.0f; };
    return Color{channel(0), channel(2), channel(4), hex.size() == 8 ? channel(6) : 1.0f};
}

}  // namespace

std::vector<TextRun> SplitColorTags(const std::string& text) {
    std::vector<TextRun> runs;
    std::string plain;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t open = text.find(kOpen, i);
        const std::size_t end = open == std::string::npos ? std::string::npos : text.find('>', open);
        const std::size_t close = end == std::string::npos ? std::string::npos : text.find(kClose, end);
        // The opening mark is 8 characters long. In "a<color=#ff0000>b</color>" open is 1 and end
        // is 15, so 6 digits are read from index 9.
        const auto color = close == std::string::npos
                               ? std::nullopt
                               : ParseHex(text.substr(open + 8, end - open - 8));
        if (!color) {
            plain += text.substr(i);
            break;
        }
        plain += text.substr(i, open - i);
        if (!plain.empty()) runs.push_back({std::exchange(plain, {}), std::nullopt});
        runs.push_back({text.substr(end + 1, close - end - 1), color});
        i = close + std::string(kClose).size();
    }
    if (!plain.empty()) runs.push_back({plain, std::nullopt});
    return runs;
}

}  // namespace engine
