/*
 * Damages one content file at a time in a copy of the content folder and checks that the load
 * fails with an error that opens with that file's path. A table pairs a kind of damage with the
 * file it hits, and one parameterised test runs the rows: it loads the copy intact, applies the
 * damage, then loads again. Further tests check the full wording of a bounds error and the loading
 * of display names apart from the rest. There a fault in a names file must not stop the main load,
 * and both ways of loading must give equal names.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/ContentCopy.h"
#include "host/common/ContentDirectory.h"

namespace {
using ::testing::StartsWith;

struct BrokenFile {
    // Also the suffix of the test's name, so it must be unique in the table and hold just letters,
    // digits and underscores.
    std::string name;
    std::function<void(const ContentCopy&)> apply;
    // The error opens with the file's path under the content folder.
    std::string file;
};

// Sets one field in entry 0 of the file's top-level list and leaves the other fields alone, so the
// error can come from that field. The value is moved into the document, so the callback is good
// for a single call. Rows that erase a key or touch another entry call Edit themselves.
void EditFirst(const ContentCopy& copy, const std::string& file, const char* list, const char* key, Json value) {
    copy.Edit(file, [&](Json& j) { j[list][0][key] = std::move(value); });
}

// The rows cover files that are gone, text that does not parse, wrong shapes, wrong types and
// values out of range. The two kinds of number fault differ: an attack of 3000000000 does not fit
// a 32-bit integer, whose maximum is 2147483647, while an item level of exactly 2147483647 fits
// and must be stopped by the bounds check.
const std::vector<BrokenFile> kBrokenFiles = {
    {"ConfigMissing", [](const ContentCopy& c) { c.Remove("config.json"); }, "config.json"},
    {"ConfigWithoutMusic", [](const ContentCopy& c) { c.Edit("config.json", [](Json& j) { j.erase("music"); }); },
     "config.json"},
    {"MonstersMissing", [](const ContentCopy& c) { c.Remove("monsters.json"); }, "monsters.json"},
    {"MonstersCutShort",
     [](const ContentCopy& c) {
         // The first half of a JSON object lacks its closing brace, so this row fails in the parse
         // and not in a check of fields.
         const std::string text = c.Read("monsters.json");
         c.Write("monsters.json", text.substr(0, text.size() / 2));
     },
     "monsters.json"},
    {"MonstersEmptyFile", [](const ContentCopy& c) { c.Write("monsters.json", ""); }, "monsters.json"},
    {"MonsterLacksHealth",
     [](const ContentCopy& c) { c.Edit("monsters.json", [](Json& j) { j["monsters"][3].erase("hp"); }); },
     "monsters.json"},
    {"MonsterLevelIsText", [](const ContentCopy& c) { EditFirst(c, "monsters.json", "monsters", "level", "1"); },
     "monsters.json"},
    {"MonsterAttackBeyondInt32",
     [](const ContentCopy& c) { EditFirst(c, "monsters.json", "monsters", "attack", 3000000000LL); }, "monsters.json"},
    {"MonsterGoldNegativeBeyondInt32",
     [](const ContentCopy& c) { EditFirst(c, "monsters.json", "monsters", "gold", -3000000000LL); }, "monsters.json"},
    {"MonsterLacksFamily",
     [](const ContentCopy& c) { c.Edit("monsters.json", [](Json& j) { j["monsters"][2].erase("family"); }); },
     "monsters.json"},
    {"MonsterLevelPastTheLast", [](const ContentCopy& c) { EditFirst(c, "monsters.json", "monsters", "level", 3001); },
     "monsters.json"},
    {"MonsterWithoutHealth", [](const ContentCopy& c) { EditFirst(c, "monsters.json", "monsters", "hp", 0); },
     "monsters.json"},
    {"MonsterGoldNegative", [](const ContentCopy& c) { EditFirst(c, "monsters.json", "monsters", "gold", -1); },
     "monsters.json"},
    {"ItemsMissing", [](const ContentCopy& c) { c.Remove("items.json"); }, "items.json"},
    {"ItemsNotAnObject", [](const ContentCopy& c) { c.Write("items.json", "[1, 2, 3]"); }, "items.json"},
    {"ItemTypeUnknown", [](const ContentCopy& c) { EditFirst(c, "items.json", "items", "type", 12); }, "items.json"},
    {"ItemPriceIsText", [](const ContentCopy& c) { EditFirst(c, "items.json", "items", "price", "100"); },
     "items.json"},
    {"ItemLevelAtInt32Max",
     [](const ContentCopy& c) { EditFirst(c, "items.json", "items", "level", 2147483647); }, "items.json"},
    {"ItemRequiredLevelZero", [](const ContentCopy& c) { EditFirst(c, "items.json", "items", "min_lvl", 0); },
     "items.json"},
    {"ItemPriceNegative", [](const ContentCopy& c) { EditFirst(c, "items.json", "items", "price", -5); },
     "items.json"},
    {"PolishPhrasesMissing", [](const ContentCopy& c) { c.Remove("phrases/Polish.json"); }, "phrases/Polish.json"},
    {"RussianPhrasesGarbled", [](const ContentCopy& c) { c.Write("phrases/Russian.json", "\xff\xfe{\"phr"); },
     "phrases/Russian.json"},
    {"GermanPhraseIsNotText",
     [](const ContentCopy& c) { c.Edit("phrases/German.json", [](Json& j) { j["phrases"]["YES"] = 1; }); },
     "phrases/German.json"},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BrokenFile. Failures then print the row's name.
void PrintTo(const BrokenFile& value, std::ostream* out) { *out << value.name; }

class BrokenContent : public ::testing::TestWithParam<BrokenFile> {};

TEST_P(BrokenContent, StopsTheStartWithAnErrorNamingTheFile) {
    ContentCopy copy;
    // Without this first load, a copy that was broken from the start would make the rows pass for
    // the wrong reason.
    ASSERT_TRUE(LoadGameContent(ContentDirectoryReader(copy.Dir())).content) << "the undamaged copy must load";
    GetParam().apply(copy);
    ContentResult result = LoadGameContent(ContentDirectoryReader(copy.Dir()));
    EXPECT_FALSE(result.content);
    // The colon and space are part of the match, so a longer path that merely begins with the same
    // letters does not pass.
    EXPECT_THAT(result.error, StartsWith(GetParam().file + ": "));
}

// Compares the whole message, so it fixes the entry's index, its name, the field, the value and
// the permitted range.
TEST(ContentBounds, AValueOutOfItsBoundsIsNamedWithItsEntry) {
    ContentCopy copy;
    // The name is read from the file before the edit, so the expected text follows the content if
    // the first item is renamed.
    const std::string name = ParseJson(copy.Read("items.json"))->at("items")[0].at("name");
    EditFirst(copy, "items.json", "items", "level", 2147483647);
    EXPECT_EQ(LoadGameContent(ContentDirectoryReader(copy.Dir())).error,
              "items.json: item 0 (" + name + "): level 2147483647 is outside 0..100");
}

// The rows are named after their name field in place of an index, so a failed case can be told
// from its test name.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenContent, ::testing::ValuesIn(kBrokenFiles),
                         [](const auto& info) { return info.param.name; });

// The window loads the display names apart, after its first frame: the rest loads without them, a damaged names
// file stops only their load and is named, and apart they are the same names as loaded with the rest.
TEST(DisplayNamesApart, ADamagedNamesFileStopsOnlyTheirLoadAndIsNamed) {
    ContentCopy copy;
    // This is valid JSON of the wrong shape: a number stands where the names belong, so parsing
    // succeeds and the fault shows when the names are taken out.
    copy.Write("names/French.json", "{\"monsters\": 3}");
    const ContentReader read = ContentDirectoryReader(copy.Dir());
    EXPECT_TRUE(LoadGameContent(read, DisplayNames::Apart).content);
    const DisplayNamesResult names = LoadDisplayNames(read);
    // One damaged language leaves the whole list empty; the other languages are not handed out as
    // a partial result.
    EXPECT_TRUE(names.languages.empty());
    EXPECT_THAT(names.error, StartsWith("names/French.json: "));
    // Without the Apart argument the names belong to the main load, so the same damage now stops
    // it with the same file named.
    EXPECT_THAT(LoadGameContent(read).error, StartsWith("names/French.json: "));
}

TEST(DisplayNamesApart, AreTheNamesLoadedWithTheRest) {
    const ContentReader read = ContentDirectoryReader(HeadlessHost::ContentDir());
    // The list is copied out before the temporary result that holds it is destroyed at the end of
    // the statement.
    const std::vector<PhraseLanguage> together = LoadGameContent(read).content->languages;
    const std::vector<PhraseLanguage> apart = LoadGameContent(read, DisplayNames::Apart).content->languages;
    const DisplayNamesResult names = LoadDisplayNames(read);
    // The loop below indexes this list by the size of the other, so a difference in length has to
    // end the test here.
    ASSERT_EQ(names.languages.size(), together.size());
    for (std::size_t i = 0; i < together.size(); ++i) {
        EXPECT_EQ(names.languages[i].name, together[i].name);
        EXPECT_EQ(names.languages[i].monsterNames, together[i].monsterNames) << together[i].name;
        EXPECT_EQ(names.languages[i].itemNames, together[i].itemNames) << together[i].name;
        // Loaded apart, the languages are still present with their texts, but their name lists
        // stay empty until LoadDisplayNames supplies them.
        EXPECT_TRUE(apart[i].monsterNames.empty() && apart[i].itemNames.empty()) << together[i].name;
        EXPECT_EQ(apart[i].texts, together[i].texts) << together[i].name;
    }
}
}  // namespace
