/*
 * Fixes how amounts and phrases turn into display text: short forms with a unit letter, digits
 * grouped by spaces, and phrases with numbered places.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/GameManager.h"
#include "platform/PhraseFormat.h"

namespace {
struct Case {
    std::int64_t amount;
    const char* text;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.amount << " shows as \"" << c.text << '"'; }

class CompactNumber : public ::testing::TestWithParam<Case> {};

TEST_P(CompactNumber, CutsOffNeverRoundsUp) { EXPECT_EQ(GameManager::ChangeNumber(GetParam().amount), GetParam().text); }

// Two decimals are kept by cutting, and trailing zeros go: 1005 gives 1K, 1999 gives 1.99K, and
// 999999 stays 999.99K instead of reaching 1000K. Negative amounts stay plain, which also covers
// the smallest int64, whose negation would overflow. P is the last unit, so the largest int64
// shows 9223.37P.
INSTANTIATE_TEST_SUITE_P(Amounts, CompactNumber,
    ::testing::Values(Case{0, "0"}, Case{999, "999"}, Case{-5000, "-5000"}, Case{1000, "1K"}, Case{1005, "1K"},
                      Case{1010, "1.01K"}, Case{1500, "1.5K"}, Case{1999, "1.99K"}, Case{20250, "20.25K"},
                      Case{999999, "999.99K"}, Case{1000000, "1M"}, Case{1234567, "1.23M"},
                      Case{2000000000, "2G"}, Case{18225000448, "18.22G"}, Case{1000000000000, "1T"},
                      Case{1000000000000000, "1P"}, Case{std::numeric_limits<std::int64_t>::max(), "9223.37P"},
                      Case{std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"}),
    [](const auto& info) {
        std::string name = std::to_string(info.param.amount);
        // GoogleTest names may not contain a minus sign, so -5000 becomes Amountm5000.
        for (char& c : name) if (c == '-') c = 'm';
        return "Amount" + name;
    });

TEST(GroupedNumber, SeparatesGroupsOfThreeWithASpace) {
    EXPECT_EQ(FormatGrouped(1234567), "1 234 567");
    EXPECT_EQ(FormatGrouped(0), "0");
    EXPECT_EQ(FormatGrouped(-1234), "-1 234");
    EXPECT_EQ(FormatGrouped(999), "999");
}

TEST(PhraseFormatting, FillsNumberedPlacesAndKeepsAMalformedPhraseRaw) {
    EXPECT_EQ(FormatPhrase("{1} before {0}", {std::string("a"), std::int64_t{2}}), "2 before a");
    // An unclosed place or a number without an argument returns the phrase unchanged, not partly
    // filled.
    EXPECT_EQ(FormatPhrase("broken {0", {std::int64_t{1}}), "broken {0");
    EXPECT_EQ(FormatPhrase("missing {3}", {std::int64_t{1}}), "missing {3}");
    // A width this large would take gigabytes to fill.
    EXPECT_EQ(FormatPhrase("{0:>2000000000}", {std::int64_t{1}}), "{0:>2000000000}");
    // Doubled braces are literal text, so the x inside them must not be taken for a format to
    // apply.
    EXPECT_EQ(FormatPhrase("{{0:x}} {0}", {std::int64_t{7}}), "{0:x} 7");
}
}
