#pragma once

#include <charconv>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "progress/difficulty.h"

// Flag parsing shared by the window and screenshot commands.
namespace desktop_flags {

template <class T>
bool ParseNumber(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

std::optional<Difficulty> ParseDifficulty(const std::string& name);

// A flag's handler takes its value and says whether it is good.
using Handler = std::function<bool(const std::string& value)>;

// Walks "--flag value" pairs; switches (flags with no value) are listed apart. An error message
// when a flag is unknown, lacks its value or its handler refuses it.
std::optional<std::string> Parse(const std::vector<std::string>& args, const std::map<std::string, Handler>& flags,
                                 const std::map<std::string, std::function<void()>>& switches = {});

bool WantsHelp(const std::vector<std::string>& args);

}  // namespace desktop_flags
