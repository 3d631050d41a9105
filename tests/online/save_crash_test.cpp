// A kill at every durable step of an import and of a backup restore: after
// the next start the save is all of the old one or all of the new one, never
// a mix, and no journal is left behind.
#include <tuple>

#include "SavesTestGame.h"
#include "support/FreezingStorage.h"

namespace {
enum class Change { Import, BackupRestore };

struct CrashCase {
    const char* name;
    Change change;
};

void PrintTo(const CrashCase& c, std::ostream* out) { *out << c.name; }

// More durable steps than either change takes, so that every step is a crash point of the table.
constexpr int kCrashPoints = 16;

class SaveKilledMidChange : public SavesTestGame, public ::testing::WithParamInterface<std::tuple<CrashCase, int>> {
protected:
    void SetUp() override {
        host.storeFront = &store_;
        host.filesFront = &files_;
        SavesTestGame::SetUp();
        Play(40, 123456, "Russian");
        newSave_ = Essentials(Snapshot());
        exported_ = saves().transfer.ExportText();
        ASSERT_TRUE(saves().backups.Take(LocalBackups::kDaily));
        slot_ = saves().backups.List().front().slot;

        stats().SetLevel(3);
        stats().SetGold(50);
        phrases().SetLanguage("Spanish");
        host.scene().settingsController.ToggleSound(true);
        items().SellItem(0);
        items().BuyItem(1);
        oldSave_ = Essentials(Snapshot());
    }
    // The change with the disk frozen after that many durable steps; the steps it took.
    std::int64_t Run(std::int64_t crashAfter) {
        const std::int64_t start = disk_.Steps();
        disk_.CrashAfter(crashAfter);
        if (std::get<0>(GetParam()).change == Change::Import) saves().Import(exported_);
        else saves().backups.Restore(slot_);
        const std::int64_t steps = disk_.Steps() - start;
        disk_.Thaw();
        return steps;
    }

    FreezingDisk disk_;
    FreezingStore store_{host, disk_};
    FreezingFiles files_{host, disk_};
    SaveSnapshot newSave_;
    SaveSnapshot oldSave_;
    std::string exported_;
    int slot_ = LocalBackups::kNoSlot;
};

TEST_P(SaveKilledMidChange, LeavesAllOfTheOldSaveOrAllOfTheNew) {
    ASSERT_NE(newSave_, oldSave_);
    const int crashAfter = std::get<1>(GetParam());
    const std::int64_t steps = Run(crashAfter);
    host.KillAndRestart();
    const SaveSnapshot found = Essentials(Snapshot());
    if (crashAfter >= steps) {
        EXPECT_EQ(found, newSave_) << "the change run to its end";
        EXPECT_LT(steps, kCrashPoints);
    } else {
        EXPECT_TRUE(found == oldSave_ || found == newSave_) << ::testing::PrintToString(found);
    }
    // The game plays on what the files hold.
    EXPECT_EQ(InventoryToJson(items().GetInventory()), found.backpack);
    EXPECT_EQ(InventoryToJson(items().GetEquipped()), found.equipped);
    EXPECT_FALSE(host.files->Exists(SaveJournal::kJournalFile));
}

const CrashCase kChanges[] = {{"Import", Change::Import}, {"BackupRestore", Change::BackupRestore}};

INSTANTIATE_TEST_SUITE_P(
    Kills, SaveKilledMidChange, ::testing::Combine(::testing::ValuesIn(kChanges), ::testing::Range(0, kCrashPoints)),
    [](const ::testing::TestParamInfo<std::tuple<CrashCase, int>>& info) {
        return std::string(std::get<0>(info.param).name) + "KilledAfterStep" + std::to_string(std::get<1>(info.param));
    });
}
