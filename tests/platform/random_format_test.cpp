#include <gtest/gtest.h>

#include <limits>

#include "platform/format.h"
#include "platform/random.h"

namespace {

TEST(RandomSource, SameSeedSameNumbersAndRangesHold) {
    engine::RandomSource a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        // Both sources must make the same calls in the same order to stay in step. The int range
        // leaves out its upper bound, while the float range may return it.
        const int x = a.Range(3, 9);
        EXPECT_EQ(x, b.Range(3, 9));
        EXPECT_GE(x, 3);
        EXPECT_LT(x, 9);
        const float f = a.Range(-0.5f, 0.5f);
        EXPECT_EQ(f, b.Range(-0.5f, 0.5f));
        EXPECT_GE(f, -0.5f);
        EXPECT_LE(f, 0.5f);
    }
}

TEST(RandomSource, EmptyOrReversedIntRangeGivesMin) {
    engine::RandomSource r(7);
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 2), 5);
}

TEST(RandomSource, KnownSequenceForSeedOne) {
    // Pinned so a change of mapping (which would change every seeded match) is noticed.
    engine::RandomSource r(1);
    std::vector<int> got;
    for (int i = 0; i < 5; ++i) got.push_back(r.Range(0, 100));
    EXPECT_EQ(got, (std::vector<int>{41, 99, 72, 93, 0}));
}

TEST(RandomSource, DrawsTheStandardMersenneTwisterAcrossStateRefills) {
    // The standard's check value: the 10,000th number from the default seed 5489 is 4123659995. Over
    // the widest range an int draw is that number minus one, from INT_MIN.
    engine::RandomSource r(5489);
    for (int i = 0; i < 9999; ++i) r.Range(0, 1);
    EXPECT_EQ(r.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()),
              std::numeric_limits<int>::min() + (4123659995 - 1));
}

TEST(Format, RoundHalfEven) {
    // Ties go to the even neighbour, so 1.5 and 2.5 both give 2; 2.5001 is no tie and gives 3.
    const std::pair<double, int> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2},
                                            {2.4999, 2}, {2.5001, 3}, {3.1, 3}, {16.999, 17}};
    for (auto [in, out] : cases) EXPECT_EQ(engine::RoundHalfEven(in), out) << in;
}

TEST(Format, ShortestFloatUpToSevenDigits) {
    const std::pair<float, const char*> cases[] = {
        {17.71f, "17.71"}, {2.14f, "2.14"}, {1072.01f, "1072.01"}, {0.1f, "0.1"}, {5.0f, "5"}, {1.0f / 3, "0.3333333"},
        {120.0f, "120"}, {1500.0f, "1500"}, {1234567.0f, "1234567"}, {1e-5f, "1e-05"}};
    for (auto [in, out] : cases) EXPECT_EQ(engine::FormatFloat(in), out) << in;
}

}  // namespace
