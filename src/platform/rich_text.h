#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/math.h"

namespace engine {

// A piece of a text drawn in one colour; none means the text's own colour.
struct TextRun {
    std::string text;
    std::optional<Color> color;
};

// Splits "<color=#rrggbbaa>...</color>" marks out of a text (not nested); a mark that is not well
// formed stays as it is, as text.
std::vector<TextRun> SplitColorTags(const std::string& text);

}  // namespace engine
