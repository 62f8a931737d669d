/*
 * Pins down how text becomes an int: the first run of digits counts, signs are ignored, and a run
 * too large for int gives 0 without trying later digits.
 */
#include <gtest/gtest.h>

#include <string>

#include "progress/extension.h"

namespace {

TEST(ExtensionTest, ConvertStringToIntReadsTheFirstDigitRun) {
    const std::pair<std::string, int> cases[] = {
        {"x25y7", 25},
        {"coin+250", 250},
        {"no digits", 0},
        {"", 0},
        {"-42", 42},
        {"2147483647", 2147483647},
        {"2147483648", 0},
        {"99999999999999999999999 then 5", 0},
        {"x0000000000042", 42},
        {"007", 7},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Extension::ConvertStringToInt(text), expected) << text;
}

}  // namespace
