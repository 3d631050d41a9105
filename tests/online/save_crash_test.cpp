// Kills at fixed points of an import and of a backup restore: a child process
// runs the change and ends at the point; the next start must show all of the
// old save or all of the new one, never a mix.
#include <sys/wait.h>
#include <unistd.h>

#include <set>

#include "SavesTestGame.h"
#include "TemporaryFolder.h"

namespace {
enum class Change { Import, BackupRestore };

struct CrashPoint {
    const char* name;
    Change change;
    LocalSave::Step step;
    bool newSaveExpected;
};

void PrintTo(const CrashPoint& point, std::ostream* out) { *out << point.name; }

// What tells the two saves apart, and nothing a start itself writes (energy, time stamps).
SaveSnapshot Essentials(SaveSnapshot snapshot) {
    static const std::set<std::string> kCompared = {"Level", "Experience", "Gold", "StatsFights", "StatsRuins",
                                                    "CurrentTaskMonster", "CurrentTaskKills", "GlobalSound",
                                                    "GlobalHealType", "GlobalAutoHeal", SaveArchive::kLanguageName};
    std::erase_if(snapshot.values, [](const auto& named) { return !kCompared.contains(named.name); });
    return snapshot;
}

class SaveCrashTest : public ::testing::TestWithParam<CrashPoint> {
protected:
    HeadlessOptions Options() {
        HeadlessOptions options;
        options.dataDir = folder.Path().string();
        return options;
    }
    // Runs the change in a child process that dies at the crash point.
    void CutShort(const std::string& exported, int backupSlot) {
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            HeadlessHost host(Options());
            if (!host.Boot(TestContent())) _exit(2);
            host.StartGame();
            SavesScene& saves = *host.scene().saves;
            saves.localSave.OnStep([](LocalSave::Step step) {
                if (step == GetParam().step) _exit(0);
            });
            if (GetParam().change == Change::Import) saves.Import(exported);
            else saves.backups.Restore(backupSlot);
            _exit(3);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 0) << "the child never reached the crash point";
    }

    TemporaryFolder folder;
};

TEST_P(SaveCrashTest, TheNextStartHasAllOfTheOldSaveOrAllOfTheNew) {
    SaveSnapshot newSave;
    SaveSnapshot oldSave;
    std::string exported;
    int backupSlot = LocalBackups::kNoSlot;
    {
        HeadlessHost host(Options());
        ASSERT_TRUE(host.Boot(TestContent()));
        host.StartGame();
        Scene& scene = host.scene();
        scene.statsController.SetLevel(40);
        scene.statsController.SetGold(123456);
        scene.phrases.SetLanguage("Russian");
        scene.items.BuyItem(0);
        scene.items.BuyItem(2);
        scene.items.EquipItem(1);
        newSave = Essentials(SnapshotOf(scene.saves->localSave));
        exported = scene.saves->transfer.ExportText();
        ASSERT_TRUE(scene.saves->backups.Take(LocalBackups::kDaily));
        backupSlot = scene.saves->backups.List().front().slot;

        scene.statsController.SetLevel(3);
        scene.statsController.SetGold(50);
        scene.phrases.SetLanguage("Spanish");
        scene.settingsController.ToggleSound(false);
        scene.items.SellItem(0);
        scene.items.BuyItem(1);
        oldSave = Essentials(SnapshotOf(scene.saves->localSave));
        host.Shutdown();
    }
    ASSERT_NE(newSave, oldSave);

    CutShort(exported, backupSlot);

    HeadlessHost next(Options());
    ASSERT_TRUE(next.Boot(TestContent()));
    next.StartGame();
    const SaveSnapshot found = Essentials(SnapshotOf(next.scene().saves->localSave));
    EXPECT_EQ(found, GetParam().newSaveExpected ? newSave : oldSave);
    // The game plays on what the files hold.
    EXPECT_EQ(InventoryToJson(next.scene().items.GetInventory()), found.backpack);
    EXPECT_EQ(InventoryToJson(next.scene().items.GetEquipped()), found.equipped);
    EXPECT_FALSE(next.files->Exists(LocalSave::kJournalFile));
}

using Step = LocalSave::Step;
const CrashPoint kCrashPoints[] = {
    {"ImportBeforeItsJournal", Change::Import, Step::Starting, false},
    {"ImportAfterItsJournal", Change::Import, Step::Journalled, true},
    {"ImportBetweenTheItemFiles", Change::Import, Step::BackpackWritten, true},
    {"ImportBetweenFilesAndValues", Change::Import, Step::EquippedWritten, true},
    {"ImportBeforeTheJournalIsDropped", Change::Import, Step::ValuesWritten, true},
    {"RestoreBeforeItsJournal", Change::BackupRestore, Step::Starting, false},
    {"RestoreAfterItsJournal", Change::BackupRestore, Step::Journalled, true},
    {"RestoreBetweenTheItemFiles", Change::BackupRestore, Step::BackpackWritten, true},
    {"RestoreBetweenFilesAndValues", Change::BackupRestore, Step::EquippedWritten, true},
    {"RestoreBeforeTheJournalIsDropped", Change::BackupRestore, Step::ValuesWritten, true},
};

INSTANTIATE_TEST_SUITE_P(Kills, SaveCrashTest, ::testing::ValuesIn(kCrashPoints),
                         [](const auto& info) { return std::string(info.param.name); });
}
