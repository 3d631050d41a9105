// The data folder as a player's machine may leave it: links and pipes where
// the game writes, files other users could read, a second game on the same
// folder, damaged copies piling up.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "host/common/AtomicDataFiles.h"
#include "host/common/DamagedFiles.h"
#include "host/common/DataDirLock.h"
#include "host/common/JsonlAnalytics.h"
#include "host/common/SqlitePreferenceStore.h"
#include "online/TemporaryFolder.h"
#include "support/SetAsideCopies.h"

namespace {
namespace fs = std::filesystem;

// Reads the bytes unchanged. A file that cannot be opened gives an empty string, not an error, so
// comparing with non-empty text also proves that the file exists.
std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream is a temporary that closes at the end of the statement, so the text is in the file
// before the next line runs. Existing contents are replaced.
void Put(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Uses lstat so that a link is judged by itself and not by its target. If the call fails, the
// zeroed struct gives mode 0, which matches none of the expected modes.
mode_t ModeOf(const fs::path& path) {
    struct stat info {};
    ::lstat(path.c_str(), &info);
    // Drops the file type bits and leaves the permissions to compare with values such as 0600.
    return info.st_mode & 0777;
}

class DataDir : public ::testing::Test {
protected:
    fs::path At(const std::string& name) const { return folder_.Path() / name; }
    // A file outside the data folder that a link inside points at.
    fs::path Outside() const { return outside_.Path() / "victim"; }
    void LinkToOutside(const std::string& name) {
        // The target gets known contents first, so a write that went through the link would show
        // as a changed text.
        Put(Outside(), "precious");
        fs::create_symlink(Outside(), At(name));
    }
    // Opening a pipe for reading normally blocks until someone opens it for writing, so code that
    // opens it like a file would hang the test.
    void PipeAt(const std::string& name) { ASSERT_EQ(::mkfifo(At(name).c_str(), 0600), 0); }

    // The order matters: files_ is initialised from folder_, and members are built in the order of
    // their declaration.
    TemporaryFolder folder_;
    TemporaryFolder outside_;
    AtomicDataFiles files_{folder_.Path().string()};
};

// One obstacle: at is the file name it takes inside the data folder, and pipe chooses a pipe over
// a link.
struct PlantedCase {
    const char* name;
    const char* at;
    bool pipe;
};

void PrintTo(const PlantedCase& c, std::ostream* out) { *out << c.name; }

class SomethingPlanted : public DataDir, public ::testing::WithParamInterface<PlantedCase> {
protected:
    void Plant() {
        if (GetParam().pipe) {
            PipeAt(GetParam().at);
        } else {
            LinkToOutside(GetParam().at);
        }
    }
};

// Each would hang on a pipe or write through a link if it followed it.
TEST_P(SomethingPlanted, IsNeitherFollowedNorWaitedOnByTheFolderCheckAWriteOrARead) {
    Plant();
    std::string error;
    EXPECT_TRUE(EnsureDirectory(folder_.Path().string(), error)) << error;
    EXPECT_TRUE(files_.Write("Inventory.dat", "new"));
    EXPECT_EQ(files_.Read("Inventory.dat"), "new");
    // The pipe cases create no outside file, so there is nothing to compare for them.
    if (!GetParam().pipe) {
        EXPECT_EQ(Contents(Outside()), "precious");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Places, SomethingPlanted,
    ::testing::Values(PlantedCase{"LinkAtTheWriteTest", ".write-test", false},
                      PlantedCase{"PipeAtTheWriteTest", ".write-test", true},
                      PlantedCase{"LinkAtTheTemporary", "Inventory.dat.tmp", false},
                      PlantedCase{"PipeAtTheTemporary", "Inventory.dat.tmp", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataDir, ReadsNoLinkNoPipeAndNoNameOutsideTheFolder) {
    LinkToOutside("Inventory.dat");
    PipeAt("InventoryEquipped.dat");
    // Reading through the link would have returned "precious". An entry that is not a regular file
    // counts as absent.
    EXPECT_EQ(files_.Read("Inventory.dat"), std::nullopt);
    EXPECT_FALSE(files_.Exists("Inventory.dat"));
    EXPECT_EQ(files_.Read("InventoryEquipped.dat"), std::nullopt);
    EXPECT_FALSE(files_.Write("../escape", "x"));
    EXPECT_FALSE(fs::exists(folder_.Path().parent_path() / "escape"));
}

TEST_F(DataDir, EverythingTheGameCreatesIsPrivate) {
    // Neither folder of this path exists yet, so EnsureDirectory has to create the parent as well.
    const fs::path dir = At("new/brackwyn");
    std::string error;
    ASSERT_TRUE(EnsureDirectory(dir.string(), error)) << error;
    AtomicDataFiles files(dir.string());
    ASSERT_TRUE(files.Write("Inventory.dat", "list"));
    {
        auto store = SqlitePreferenceStore::Open((dir / "prefs.sqlite3").string(), error);
        ASSERT_TRUE(store) << error;
        store->SetInt("key", 1);
        // The log is checked while the store is open, because SQLite normally removes it when the
        // last connection closes.
        EXPECT_EQ(ModeOf(dir / "prefs.sqlite3-wal"), 0600u);
        EXPECT_EQ(ModeOf(dir / "prefs.sqlite3-pending"), 0600u);
        JsonlAnalytics analytics((dir / "analytics.jsonl").string());
        analytics.LogEvent("fight", {});
    }
    EXPECT_EQ(ModeOf(dir), 0700u);
    for (const char* name : {"Inventory.dat", "prefs.sqlite3", "analytics.jsonl"}) {
        EXPECT_EQ(ModeOf(dir / name), 0600u) << name;
    }
}

TEST_F(DataDir, TakesOneLockPerFolderUntilItsHolderEnds) {
    std::string error;
    auto first = DataDirLock::Acquire(folder_.Path().string(), error);
    ASSERT_TRUE(first) << error;
    // The second request comes from the same process and must still fail. A lock that the system
    // grants again to its own holder, as fcntl record locks are, would not pass here.
    EXPECT_FALSE(DataDirLock::Acquire(folder_.Path().string(), error));
    EXPECT_EQ(error, "another Brackwyn game is already running on the data folder " + folder_.Path().string());
    // Destroying the holder is what frees the folder; the next Acquire depends on it.
    first.reset();
    EXPECT_TRUE(DataDirLock::Acquire(folder_.Path().string(), error));
}

TEST_F(DataDir, KeepsEachDamagedCopyUnderItsOwnNameAndOnlyTheNewestFew) {
    std::vector<std::string> contents;
    // Makes two copies more than are kept, so the two oldest, "damage 0" and "damage 1", must be
    // gone.
    for (std::size_t i = 0; i < kKeptDamagedCopies + 2; ++i) {
        contents.push_back("damage " + std::to_string(i));
        Put(At("Inventory.dat"), contents.back());
        ASSERT_TRUE(files_.SetAside("Inventory.dat"));
    }
    const auto copies = SetAsideCopies(folder_.Path().string(), "Inventory.dat");
    ASSERT_EQ(copies.size(), kKeptDamagedCopies);
    for (std::size_t i = 0; i < copies.size(); ++i) {
        // Relies on the copies being listed oldest first: copies[0] holds "damage 2", hence the
        // offset of 2.
        EXPECT_EQ(Contents(At(copies[i])), contents[i + 2]) << copies[i];
    }
    EXPECT_FALSE(fs::exists(At("Inventory.dat")));
}
}
