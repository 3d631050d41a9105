// The split phrase must fill exactly as FormatPhrase does, including the
// patterns it hands over to FormatPhrase.
#include <gtest/gtest.h>

#include "platform/PhraseFormat.h"

namespace {
// Fills each pattern with three arguments through OnePlacePhrase and through FormatPhrase and
// expects equal text. The table mixes patterns with one plain place with ones that have none,
// several, escaped braces, options or broken braces.
struct PhraseCase {
    const char* name;
    const char* pattern;
};

void PrintTo(const PhraseCase& c, std::ostream* os) { *os << c.name; }

class OnePlacePhraseTest : public ::testing::TestWithParam<PhraseCase> {};

TEST_P(OnePlacePhraseTest, FillsAsFormatPhraseDoes) {
    const OnePlacePhrase phrase(GetParam().pattern);
    // The last argument looks like a place itself: were inserted text scanned again on one side
    // only, the results would differ. The empty one leaves just the pattern's own text.
    for (const std::string argument : {"", "1.25K", "{0}"}) {
        // The text already there must survive, as AppendTo adds to the end of the string.
        std::string filled = "before|";
        phrase.AppendTo(filled, argument);
        EXPECT_EQ(filled, "before|" + FormatPhrase(GetParam().pattern, {argument})) << argument;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, OnePlacePhraseTest,
    ::testing::Values(PhraseCase{"Coloured", "<color=#3FAE49>You hit for {0}</color>"},
                      PhraseCase{"NoPlace", "plain text"}, PhraseCase{"Empty", ""},
                      PhraseCase{"PlaceTwice", "{0} and {0}"}, PhraseCase{"DoubledBraces", "{{{0}}} }}{{"},
                      PhraseCase{"AutomaticPlace", "hit {}"}, PhraseCase{"MissingArgument", "{0} {1}"},
                      PhraseCase{"FormatOptions", "{0:>8}"}, PhraseCase{"LoneClose", "a } b {0}"},
                      PhraseCase{"Unclosed", "{0"}, PhraseCase{"TrailingOpen", "{0} {"}),
    [](const ::testing::TestParamInfo<PhraseCase>& info) { return std::string(info.param.name); });
}
