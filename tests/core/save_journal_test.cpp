// A journal a cut-short unit left behind, as the next start finds it: the
// files go forward or back with the stored unit number, and a file replaced
// since (by an import) keeps what replaced it.
#include <gtest/gtest.h>

#include "core/ProtectedPreferences.h"
#include "core/SaveJournal.h"
#include "host/common/AtomicDataFiles.h"
#include "host/common/SqlitePreferenceStore.h"
#include "online/TemporaryFolder.h"
#include "platform/Json.h"

namespace {
constexpr const char* kFile = "Inventory.dat";
constexpr std::int32_t kUnit = 1;

struct LeftJournalCase {
    const char* name;
    // What the file holds when recovery begins: the text from before the unit, the text from after
    // it, or something else.
    const char* fileNow;
    bool committed;
    const char* fileAfter;
};

void PrintTo(const LeftJournalCase& c, std::ostream* out) { *out << c.name; }

class LeftJournal : public ::testing::TestWithParam<LeftJournalCase> {
protected:
    void SetUp() override {
        std::string error;
        store_ = SqlitePreferenceStore::Open(folder_.Sub("prefs.sqlite3"), error);
        ASSERT_TRUE(store_) << error;
    }
    // Declared first because the store and the files live inside it: it must exist before them and
    // be destroyed after them.
    TemporaryFolder folder_;
    std::unique_ptr<SqlitePreferenceStore> store_;
    AtomicDataFiles files_{folder_.Path().string()};
};

TEST_P(LeftJournal, IsSettledAtTheNextStart) {
    const LeftJournalCase& c = GetParam();
    // The journal keeps the text from both before and after the unit, so recovery can go either
    // way without another source.
    const Json journal{{"unit", kUnit}, {"files", Json::array({{{"name", kFile}, {"before", "old"}, {"after", "new"}}})}};
    ASSERT_TRUE(files_.Write(SaveJournal::kJournalFile, journal.dump()));
    ASSERT_TRUE(files_.Write(kFile, c.fileNow));
    // The stored unit number is the proof of the commit. When it equals the journal's number,
    // recovery goes forward; without it, back.
    if (c.committed) ProtectedPreferences(*store_).WritePlainInt(SaveJournal::kUnitKey, kUnit);

    EXPECT_TRUE(SaveJournal(*store_, files_).Recover());
    EXPECT_EQ(files_.Read(kFile), c.fileAfter);
    // A settled journal is removed, so a later start does not apply it again.
    EXPECT_FALSE(files_.Exists(SaveJournal::kJournalFile));
}

// In the first two cases the file holds the text of the wrong side and is switched to the other.
// "imported" matches neither side, so it stays whether or not the unit was committed.
INSTANTIATE_TEST_SUITE_P(
    Cases, LeftJournal,
    ::testing::Values(LeftJournalCase{"UndoneWithoutItsCommit", "new", false, "old"},
                      LeftJournalCase{"FinishedAfterItsCommit", "old", true, "new"},
                      LeftJournalCase{"LeavesAFileReplacedSinceWithoutItsCommit", "imported", false, "imported"},
                      LeftJournalCase{"LeavesAFileReplacedSinceAfterItsCommit", "imported", true, "imported"}),
    [](const auto& info) { return std::string(info.param.name); });
}
