/*
 * Checks how SplitColorTags cuts a text into runs, each with its text and an optional colour. A
 * mark counts when its hex colour can be read and it is closed; otherwise it stays in the text as
 * written.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rich_text.h"

namespace {

using engine::SplitColorTags;

struct RunsCase {
    const char* text;
    std::vector<std::string> pieces;
    // Goes with pieces by index: entry i tells whether run i carries a colour.
    std::vector<bool> coloured;
};

TEST(RichText, ColourMarksSplitIntoPiecesAndBrokenMarksStayText) {
    const RunsCase cases[] = {
        {"Damage: <color=#00ff00ff>11</color> => <color=#ff0000ff>17.71</color>",
         {"Damage: ", "11", " => ", "17.71"}, {false, true, false, true}},
        {"plain", {"plain"}, {false}},
        {"<color=#ff0000ff>MAX</color>", {"MAX"}, {true}},
        {"open <color=#ff0000ff>never closed", {"open <color=#ff0000ff>never closed"}, {false}},
        {"bad <color=#zz0000ff>x</color>", {"bad <color=#zz0000ff>x</color>"}, {false}},
    };
    for (const RunsCase& c : cases) {
        SCOPED_TRACE(c.text);
        const auto runs = SplitColorTags(c.text);
        // Stops here on a mismatch, because the loop uses the run index on both expected lists.
        ASSERT_EQ(runs.size(), c.pieces.size());
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.pieces[i]);
            EXPECT_EQ(runs[i].color.has_value(), c.coloured[i]);
        }
    }
    // Two hex digits give one channel, scaled to 0..1: 00 becomes 0.0 and ff becomes 1.0.
    const auto green = SplitColorTags("<color=#00ff00ff>1</color>")[0].color;
    EXPECT_FLOAT_EQ(green->g, 1.0f);
    EXPECT_FLOAT_EQ(green->r, 0.0f);
}

}  // namespace
