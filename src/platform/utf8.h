#pragma once

#include <string>
#include <string_view>

namespace engine {

// Well-formed UTF-8: no stray or missing continuation bytes, no overlong forms, no surrogates,
// nothing past U+10FFFF.
bool IsValidUtf8(std::string_view text);

// The text with every byte that is not part of well-formed UTF-8 replaced by '?', for messages.
std::string PrintableUtf8(std::string_view text);

}  // namespace engine
