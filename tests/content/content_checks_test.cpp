/*
 * Runs the content checks in two ways: over the project's own content folder, where each check
 * must return no problems, and over temporary copies damaged on purpose, where the matching
 * problem must turn up. The first group shares one loaded GameContent, built on first use and
 * never changed. The second group takes its cases from a table of edits paired with expected
 * message text, and gives each case a fresh ContentCopy, so damage never carries over. Both groups
 * rely on the project's content being free of problems, because a damaged case first confirms that
 * its copy passes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/ContentChecks.h"
#include "content/ContentCopy.h"

namespace {
using namespace content_checks;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Turns a failed load into one more problem and returns a default GameContent, so the caller can
// carry on with the remaining checks instead of stopping. An empty result is therefore meaningful
// only together with the problems list.
GameContent LoadFrom(const std::string& dir, Problems& problems) {
    ContentResult result = LoadGameContent(ContentDirectoryReader(dir));
    if (!result.content) {
        problems.push_back(result.error);
        return {};
    }
    // The move is spelled out because the content sits inside a local result object, and returning
    // part of a local would otherwise copy it.
    return std::move(*result.content);
}

void Append(Problems& to, const Problems& from) { to.insert(to.end(), from.begin(), from.end()); }

// Gathers the results of the checks into one list, with a load error first if there is one. Checks
// that take the folder still work when loading fails, while those that take items, monsters or
// music then see the default content and can add follow-on problems of their own. A new check has
// to be appended here as well as tested above the damage table, or no damaged copy will exercise
// it.
Problems AllProblems(const std::string& dir) {
    Problems problems;
    const GameContent content = LoadFrom(dir, problems);
    Append(problems, EnglishPhraseProblems(dir));
    Append(problems, TranslationProblems(dir));
    Append(problems, DisplayNameProblems(dir));
    Append(problems, CatalogueValueProblems(dir));
    Append(problems, UpgradeReachProblems(content.items));
    Append(problems, EquippedSumProblems(content.items));
    Append(problems, MonsterWindowProblems(content.monsters));
    Append(problems, RepeatedNames(content.monsters, "monsters.json"));
    Append(problems, RepeatedNames(content.items, "items.json"));
    Append(problems, MissingNames(content.monsters, kRequiredMonsters, "monsters.json"));
    Append(problems, MissingNames(content.items, kRequiredItems, "items.json"));
    Append(problems, ItemTierProblems(content.items));
    Append(problems, ShippedItemProblems(content.items));
    Append(problems, PictureProblems(dir, content.items));
    Append(problems, MusicProblems(dir, content.music));
    Append(problems, SoundProblems(dir));
    Append(problems, MonsterPictureProblems(dir, content.monsters));
    return problems;
}

// Keeps the load error beside the content, since the content alone can't show whether it was
// really loaded or is just the default left by a failure.
struct LoadedContent {
    Problems problems;
    GameContent content;
};

// The project's content, loaded once for all the checks that only read it.
const LoadedContent& Project() {
    // A function-local static runs the lambda on the first call only, so the catalogue is parsed
    // once per test process and not before a test asks for it.
    static const LoadedContent loaded = [] {
        LoadedContent result;
        result.content = LoadFrom(HeadlessHost::ContentDir(), result.problems);
        return result;
    }();
    return loaded;
}

// Gives the tests the real folder and the shared content. The reference is const because a change
// made by one test would be seen by the others.
class ProjectContent : public ::testing::Test {
protected:
    static std::string dir() { return HeadlessHost::ContentDir(); }
    static const GameContent& content() { return Project().content; }
};

// Look at this failure first: after a failed load the other tests get default content, and a check
// that looks for faults in an empty list can pass without having examined anything.
TEST_F(ProjectContent, LoadsWithoutError) { EXPECT_THAT(Project().problems, IsEmpty()); }

TEST_F(ProjectContent, EnglishHasEveryGamePhraseWithTheArgumentsTheGameFillsIn) {
    EXPECT_THAT(EnglishPhraseProblems(dir()), IsEmpty());
}

TEST_F(ProjectContent, EveryLanguageHasEveryKeyWithTheSamePlacesAsEnglish) {
    EXPECT_THAT(TranslationProblems(dir()), IsEmpty());
}

TEST_F(ProjectContent, EveryTranslatedLanguageNamesEveryMonsterAndItem) {
    EXPECT_THAT(DisplayNameProblems(dir()), IsEmpty());
}

TEST_F(ProjectContent, EveryLevelHasAtLeastThreeMonstersInItsWindow) {
    EXPECT_THAT(MonsterWindowProblems(content().monsters), IsEmpty());
}

TEST_F(ProjectContent, NamesAreUniqueAndTheNamesOtherComponentsLookUpExist) {
    EXPECT_THAT(RepeatedNames(content().monsters, "monsters.json"), IsEmpty());
    EXPECT_THAT(RepeatedNames(content().items, "items.json"), IsEmpty());
    EXPECT_THAT(MissingNames(content().monsters, kRequiredMonsters, "monsters.json"), IsEmpty());
    EXPECT_THAT(MissingNames(content().items, kRequiredItems, "items.json"), IsEmpty());
}

TEST_F(ProjectContent, CatalogueValuesFitTheirTypesAndPricesArePositive) {
    EXPECT_THAT(CatalogueValueProblems(dir()), IsEmpty());
}

TEST_F(ProjectContent, EveryItemStaysInRangeUpToTheLastUpgrade) {
    EXPECT_THAT(UpgradeReachProblems(content().items), IsEmpty());
    EXPECT_THAT(EquippedSumProblems(content().items), IsEmpty());
}

TEST_F(ProjectContent, EverySlotHasTiersFromTheFirstLevelToTheTop) {
    EXPECT_THAT(ItemTierProblems(content().items), IsEmpty());
}

TEST_F(ProjectContent, ReleasedItemIdsKeepTheirSlotTierAndPicture) {
    EXPECT_THAT(ShippedItemProblems(content().items), IsEmpty());
}

TEST_F(ProjectContent, EverySpriteAndPlaceholderHasAPictureAndEveryTrackAFile) {
    EXPECT_THAT(PictureProblems(dir(), content().items), IsEmpty());
    EXPECT_THAT(MusicProblems(dir(), content().music), IsEmpty());
    EXPECT_THAT(SoundProblems(dir()), IsEmpty());
    EXPECT_THAT(MonsterPictureProblems(dir(), content().monsters), IsEmpty());
}

// ---- the checks notice damage

struct Damage {
    // Becomes part of the test's name, so it must be unique in the table and use only letters,
    // digits and underscores, as GoogleTest requires of parameter names.
    std::string name;
    // Receives a const copy because the helpers change files on disk and not the ContentCopy
    // object itself.
    std::function<void(const ContentCopy&)> apply;
    // Matched as a substring, so it can stop before the part of a message that depends on the
    // catalogue's current numbers.
    std::string expected;
};

Json& Phrases(Json& document) { return document["phrases"]; }
// The index is the position in the file. Cases that edit monster 0 expect it to be Rat, so putting
// another monster first means updating them.
Json& Monster(Json& document, std::size_t index) { return document["monsters"][index]; }
Json& ItemAt(Json& document, std::size_t index) { return document["items"][index]; }

// Gives the position of the first match, or the list's size if there is none. That size is not the
// position of an existing entry, so callers must pass a name that the list contains.
std::size_t IndexOfName(const Json& list, const std::string& name) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i]["name"] == name) return i;
    }
    return list.size();
}

// Each entry should trip the check it is meant for even when the others stay quiet, which is why
// several edits keep the rest of the data consistent.
const std::vector<Damage> kDamages = {
    {"GermanLacksAKey",
     [](const ContentCopy& c) { c.Edit("phrases/German.json", [](Json& j) { Phrases(j).erase("WIN_FIGHT"); }); },
     "phrases/German.json: no text for WIN_FIGHT"},
    {"PolishDropsAPlace",
     [](const ContentCopy& c) {
         // The key and a readable text remain, so it takes a comparison with the places in the
         // English phrase to notice the loss.
         c.Edit("phrases/Polish.json", [](Json& j) { Phrases(j)["LOSE_FIGHT"] = "Przegrana: -{0} PD"; });
     },
     "phrases/Polish.json: LOSE_FIGHT has other places"},
    {"RussianPlaceIsMalformed",
     [](const ContentCopy& c) {
         // The last brace opens a place that is never closed. The expected message is the same one
         // used for a translation with too few places.
         c.Edit("phrases/Russian.json", [](Json& j) { Phrases(j)["YOU_DEAL"] = "Вы наносите {0} урона {"; });
     },
     "phrases/Russian.json: YOU_DEAL has other places"},
    {"ItalianHasAKeyEnglishLacks",
     [](const ContentCopy& c) { c.Edit("phrases/Italian.json", [](Json& j) { Phrases(j)["WIN_FGHT"] = "x"; }); },
     "phrases/Italian.json: WIN_FGHT is not an English key"},
    {"EnglishLacksAGameKey",
     [](const ContentCopy& c) {
         // Removing the key from one language alone would make the files disagree with each other.
         // With it gone from all of them they still match, and what remains to be noticed is that
         // the game itself needs the phrase.
         for (const char* language : LanguageDropdown::kLanguages) {
             c.Edit(PhrasePath(language), [](Json& j) { Phrases(j).erase("TASK_INFO"); });
         }
     },
     "phrases/English.json: no text for TASK_INFO"},
    {"EnglishGameKeyLacksAnArgument",
     [](const ContentCopy& c) {
         // All languages get the same text, so their places agree and the mismatch is with the
         // arguments the game fills in.
         for (const char* language : LanguageDropdown::kLanguages) {
             c.Edit(PhrasePath(language), [](Json& j) { Phrases(j)["WIN_FIGHT"] = "+{0}"; });
         }
     },
     "phrases/English.json: WIN_FIGHT must use"},
    {"GermanLacksAMonsterName",
     [](const ContentCopy& c) { c.Edit("names/German.json", [](Json& j) { j["monsters"].erase("Rat"); }); },
     "names/German.json: no name for the monster Rat"},
    {"SpanishItemNameIsEmpty",
     [](const ContentCopy& c) { c.Edit("names/Spanish.json", [](Json& j) { j["items"]["Ghastly ring"] = ""; }); },
     "names/Spanish.json: no name for the item Ghastly ring"},
    {"PolishNamesAreMissing", [](const ContentCopy& c) { c.Remove("names/Polish.json"); },
     "names/Polish.json: cannot be read"},
    {"MonstersLeaveAGap",
     [](const ContentCopy& c) {
         c.Edit("monsters.json", [](Json& j) {
             Json kept = Json::array();
             for (const Json& m : j["monsters"]) {
                 // Drops levels 1000 to 1200 with both ends included: 999 and 1201 stay, 1000 and
                 // 1200 go. Level 1100 is the middle of the gap, which is why the expected message
                 // names it.
                 if (m["level"] < 1000 || m["level"] > 1200) kept.push_back(m);
             }
             // Assigned after the loop because the loop is still reading from the array being
             // replaced.
             j["monsters"] = kept;
         });
     },
     "monsters.json: level 1100 has"},
    {"MonsterNameRepeats",
     [](const ContentCopy& c) {
         // Overwriting a name also removes the old one, so other checks may report that too; the
         // case only asks for the repeat to be among the problems.
         c.Edit("monsters.json", [](Json& j) { Monster(j, 5)["name"] = Monster(j, 4)["name"]; });
     },
     "appears twice"},
    {"ItemNameRepeats",
     [](const ContentCopy& c) { c.Edit("items.json", [](Json& j) { ItemAt(j, 3)["name"] = ItemAt(j, 2)["name"]; }); },
     "appears twice"},
    {"GhastlyRingIsRenamed",
     [](const ContentCopy& c) {
         // Found by name and not by position, so reordering the catalogue doesn't turn this into
         // an edit of another item.
         c.Edit("items.json",
                [](Json& j) { ItemAt(j, IndexOfName(j["items"], "Ghastly ring"))["name"] = "Ghast ring"; });
     },
     "items.json: needs an entry named \"Ghastly ring\""},
    {"RatIsMissing",
     [](const ContentCopy& c) { c.Edit("monsters.json", [](Json& j) { Monster(j, 0)["name"] = "Big Rat"; }); },
     "monsters.json: needs an entry named \"Rat\""},
    {"MonsterFamilyIsUnknown",
     [](const ContentCopy& c) { c.Edit("monsters.json", [](Json& j) { Monster(j, 0)["family"] = "fairies"; }); },
     "monsters.json: monster 0 (Rat) has the unknown family \"fairies\""},
    {"ItemIsFree", [](const ContentCopy& c) { c.Edit("items.json", [](Json& j) { ItemAt(j, 7)["price"] = 0; }); },
     "price is not a whole number in 1.."},
    {"MonsterAttackBeyondInt32",
     [](const ContentCopy& c) { c.Edit("monsters.json", [](Json& j) { Monster(j, 9)["attack"] = 3000000000LL; }); },
     "attack is not a whole number in 0..2147483647"},
    {"BestRingsAtFullUpgradeWrapTheAttackSum",
     [](const ContentCopy& c) {
         c.Edit("items.json", [](Json& j) {
             for (Json& item : j["items"]) {
                 // Raises all items of type 8, so whichever of them is picked for the best set
                 // carries the large value. Both 100000 and 150000 fit a 32-bit integer on their
                 // own; the trouble appears only when a fully upgraded set is added up.
                 if (item["type"] == 8) item["attack"] = 100000;
             }
             ItemAt(j, IndexOfName(j["items"], "Short sword"))["attack"] = 150000;
         });
     },
     "items.json: the best +100 set with the level bonus has attack"},
    {"ItemStatIsFractional",
     [](const ContentCopy& c) { c.Edit("items.json", [](Json& j) { ItemAt(j, 1)["deff"] = 2.5; }); },
     "deff is not a whole number"},
    {"SlotTypeLosesItsTiers",
     [](const ContentCopy& c) {
         c.Edit("items.json", [](Json& j) {
             for (Json& item : j["items"]) {
                 // The items stay in the catalogue under another type, leaving type 6 with none,
                 // which is below the minimum of 12.
                 if (item["type"] == 6) item["type"] = 5;
             }
         });
     },
     "items.json: type 6 has fewer than 12 items"},
    {"InsertedTierTakesAReleasedNumber",
     [](const ContentCopy& c) {
         c.Edit("items.json", [](Json& j) {
             // Both references point into the same array, so nothing may be added to it before the
             // swaps are done.
             Json& starless = ItemAt(j, IndexOfName(j["items"], "Starless edge"));
             Json& tempest = ItemAt(j, IndexOfName(j["items"], "Tempestborn blade"));
             // Swapping id and sprite together leaves the same ids, sprites and names in the
             // catalogue, with no duplicate and no lost picture. What changes is which level an id
             // belongs to, so sword_14 no longer stands for the level 800 item.
             std::swap(starless["id"], tempest["id"]);
             std::swap(starless["sprite"], tempest["sprite"]);
         });
     },
     "items.json: sword_14 is no longer the type 0 item of level 800 with its own picture"},
    {"ItemPictureIsMissing", [](const ContentCopy& c) { c.Remove("pictures/eq/ring_03.svg"); },
     "pictures/eq/ring_03.svg: missing picture"},
    {"PlaceholderIsMissing", [](const ContentCopy& c) { c.Remove("pictures/eq/empty_boots.svg"); },
     "pictures/eq/empty_boots.svg: missing picture"},
    {"MusicTrackIsMissing", [](const ContentCopy& c) { c.Remove("music/track_02.ogg"); },
     "music/track_02.ogg: missing track"},
    {"MonsterPictureIsMissing", [](const ContentCopy& c) { c.Remove("pictures/monsters/orcs_3.svg"); },
     "pictures/monsters/orcs_3.svg: missing picture of "},
    {"SoundEffectIsMissing", [](const ContentCopy& c) { c.Remove("sounds/coins.ogg"); },
     "sounds/coins.ogg: missing sound effect"},
    {"SoundEffectIsNotVorbis", [](const ContentCopy& c) { c.Write("sounds/hit.ogg", "RIFF....WAVEfmt "); },
     "sounds/hit.ogg: not Ogg Vorbis"},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// Damage. Without it a failing case would be printed as raw bytes.
void PrintTo(const Damage& value, std::ostream* out) { *out << value.name; }

class DamagedContent : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedContent, IsReportedNamingTheFile) {
    ContentCopy copy;
    // Stops the case before any damage is done if the copy already has problems; otherwise an
    // existing problem could match the expected text and hide a check that notices nothing.
    ASSERT_THAT(AllProblems(copy.Dir()), IsEmpty()) << "the undamaged copy must pass";
    // A failed assertion inside Edit returns from Edit only, so the test is marked as failed but
    // still goes on to the next check.
    GetParam().apply(copy);
    // One edit can cause several problems, so a single matching message is enough and the others
    // are ignored.
    EXPECT_THAT(AllProblems(copy.Dir()), Contains(HasSubstr(GetParam().expected)));
}

// Names each case after its table entry, so one can be run by itself with a filter such as
// Cases/DamagedContent.IsReportedNamingTheFile/RatIsMissing.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedContent, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return info.param.name; });
}  // namespace
