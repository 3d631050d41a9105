// Opening the store: only a file SQLite itself reports as no database or as
// corrupt is set aside; every other failure leaves every file as it is.
#include <gtest/gtest.h>

#include <fstream>

#include "host/common/SqlitePreferenceStore.h"
#include "online/TemporaryFolder.h"
#include "support/SetAsideCopies.h"

namespace {
namespace fs = std::filesystem;

class StoreOpen : public ::testing::Test {
protected:
    std::string Path() const { return folder_.Sub("prefs.sqlite3"); }
    void PlayedStore() {
        std::string error;
        auto store = SqlitePreferenceStore::Open(Path(), error);
        ASSERT_TRUE(store) << error;
        store->SetInt("Gold", 38211);
    }
    TemporaryFolder folder_;
};

TEST_F(StoreOpen, ThatFailsForAnyOtherReasonTouchesNoFileAndSaysWhy) {
    PlayedStore();
    // SQLite cannot open its log: as with a full disk or an I/O error, the store itself is healthy.
    fs::remove(Path() + "-wal");
    fs::create_directory(Path() + "-wal");
    std::string error;
    EXPECT_FALSE(SqlitePreferenceStore::Open(Path(), error));
    EXPECT_NE(error.find("nothing was changed"), std::string::npos) << error;
    EXPECT_TRUE(SetAsideCopies(folder_.Path().string(), "prefs.sqlite3").empty());

    fs::remove(Path() + "-wal");
    auto store = SqlitePreferenceStore::Open(Path(), error);
    ASSERT_TRUE(store) << error;
    EXPECT_EQ(store->GetInt("Gold", 0), 38211);
    EXPECT_FALSE(store->DamagedCopy());
}

TEST_F(StoreOpen, OfAFileThatIsNoDatabaseSetsItAsideWithItsLogAndStartsAfresh) {
    std::ofstream(Path(), std::ios::binary) << std::string(4096, 'x');
    std::ofstream(Path() + "-wal", std::ios::binary) << "log";
    std::string error;
    auto store = SqlitePreferenceStore::Open(Path(), error);
    ASSERT_TRUE(store) << error;
    EXPECT_EQ(store->GetInt("Gold", 7), 7);
    const auto copies = SetAsideCopies(folder_.Path().string(), "prefs.sqlite3");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(store->DamagedCopy(), copies[0]);
    EXPECT_TRUE(fs::exists(folder_.Path() / (copies[0] + "-wal")));
}
}
