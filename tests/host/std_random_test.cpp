// The random source of the real game: ranges as the game's rules read them.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "host/common/StdRandom.h"

namespace {
// Enough draws to meet every value of the widest integer range: among 100 equally likely values, a
// given one is missed with a chance of 0.99 to the power 2000, about two in a billion. The fixed
// seeds keep a run repeatable.
constexpr int kDraws = 2000;

struct IntRange {
    std::int32_t minInclusive;
    std::int32_t maxExclusive;
};

void PrintTo(const IntRange& r, std::ostream* os) { *os << "[" << r.minInclusive << ", " << r.maxExclusive << ")"; }

class StdRandomInts : public ::testing::TestWithParam<IntRange> {};

// Comparing the two sets catches both faults at once: a value that never comes and one that lies
// outside the range.
TEST_P(StdRandomInts, DrawEveryValueFromTheLowEndUpToButNotIncludingTheHighEnd) {
    StdRandom random(3);
    std::set<std::int32_t> seen;
    for (int i = 0; i < kDraws; ++i) seen.insert(random.Range(GetParam().minInclusive, GetParam().maxExclusive));
    std::set<std::int32_t> expected;
    for (std::int32_t v = GetParam().minInclusive; v < GetParam().maxExclusive; ++v) expected.insert(v);
    EXPECT_EQ(seen, expected);
}

INSTANTIATE_TEST_SUITE_P(Ranges, StdRandomInts,
                         ::testing::Values(IntRange{0, 2}, IntRange{1, 101}, IntRange{-5, 5}, IntRange{999, 1000}),
                         [](const auto& info) {
                             // A minus sign is not allowed in a test name, so -5 to 5 becomes
                             // "FromMinus5Below5".
                             auto name = [](std::int32_t v) { return (v < 0 ? "Minus" : "") + std::to_string(std::abs(v)); };
                             return "From" + name(info.param.minInclusive) + "Below" + name(info.param.maxExclusive);
                         });

// Unlike the integer range, this one includes its upper end.
struct FloatRange {
    const char* name;
    float minInclusive;
    float maxInclusive;
};

void PrintTo(const FloatRange& r, std::ostream* os) {
    *os << r.name << ": [" << r.minInclusive << ", " << r.maxInclusive << "]";
}

class StdRandomFloats : public ::testing::TestWithParam<FloatRange> {};

// Ranges a few representable values wide, so both ends come out within a few draws if they can at all.
TEST_P(StdRandomFloats, DrawBothEndsAndNothingOutside) {
    const FloatRange& r = GetParam();
    StdRandom random(5);
    bool low = false;
    bool high = false;
    for (int i = 0; i < kDraws; ++i) {
        const float v = random.RangeFloat(r.minInclusive, r.maxInclusive);
        // Stops at the first value outside, where an expectation could repeat the same failure up
        // to 2000 times.
        ASSERT_GE(v, r.minInclusive);
        ASSERT_LE(v, r.maxInclusive);
        low = low || v == r.minInclusive;
        high = high || v == r.maxInclusive;
    }
    EXPECT_TRUE(low);
    EXPECT_TRUE(high);
}

// Each range holds three floats. Around zero these are the smallest negative value, zero and the
// smallest positive one, so rounding such tiny values to zero would lose both ends.
INSTANTIATE_TEST_SUITE_P(
    Ranges, StdRandomFloats,
    ::testing::Values(FloatRange{"TwoStepsAboveOne", 1.0f, std::nextafter(std::nextafter(1.0f, 2.0f), 2.0f)},
                      FloatRange{"TwoStepsAroundZero", -std::nextafter(0.0f, 1.0f), std::nextafter(0.0f, 1.0f)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StdRandom, AnEmptyRangeGivesItsLowEnd) {
    StdRandom random(1);
    // With the high end excluded, [4, 4) holds nothing, and passing 4 and 3 on to
    // std::uniform_int_distribution would be undefined. The float range still holds its single
    // value.
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.RangeFloat(2.5f, 2.5f), 2.5f);
}
}
