/*
 * Checks the local backups: when the daily one is taken, how many are kept, what the screen lists,
 * and that a restore, an import, a reset and a cloud restore first back up the state they replace.
 * Each backup is a file in a numbered slot. List gives the readable ones newest first, and its
 * slot numbers are what Read and Restore take. Whole states are compared through Snapshot, so a
 * value that slips past a restore is noticed.
 */
#include <filesystem>

#include "SavesTestGame.h"
#include "online/SaveObject.h"
#include "platform/PhraseFormat.h"

namespace {
class BackupsTest : public SavesTestGame {
protected:
    static constexpr double kDay = 24 * 3600.0;
    LocalBackups& backups() { return saves().backups; }
    // Every slot a folder: no backup can be written, as on a full disk.
    void BlockBackups() {
        for (int slot = 0; slot < LocalBackups::kKept; ++slot) {
            const std::string path = host.DataDir() + "/" + LocalBackups::FileOf(slot);
            std::filesystem::remove(path);
            // The folder inside makes the directory non-empty, and std::filesystem::remove fails
            // on such a directory, so the slot stays blocked.
            std::filesystem::create_directories(path + "/kept");
        }
    }
};

TEST_F(BackupsTest, ADayOfPlayHasOneBackupAndTheNextDayAnother) {
    // The start of the game has already taken this one. A restart 60 seconds later falls on the
    // same day and adds nothing.
    EXPECT_EQ(backups().List().size(), 1u);
    host.Restart(60);
    EXPECT_EQ(backups().List().size(), 1u);
    host.Restart(kDay);
    EXPECT_EQ(backups().List().size(), 2u);
    // A game left open overnight makes the next day's backup by itself.
    host.clock.Advance(kDay);
    // Moving the clock changes just the date; the game must also run for one check period before
    // it notices the new day.
    host.Advance(SavesScene::kDailyCheckPeriod);
    EXPECT_EQ(backups().List().size(), 3u);
}

TEST_F(BackupsTest, OnlyTheLastFiveAreKeptNewestFirst) {
    // Levels 2 to 8 make seven backups on top of the one from the start. Five survive, so the list
    // runs from level 8 down to level 4.
    for (int level = 2; level <= 8; ++level) {
        stats().SetLevel(level);
        ASSERT_TRUE(backups().Take(LocalBackups::kDaily));
    }
    const auto list = backups().List();
    ASSERT_EQ(list.size(), 5u);
    for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i].level, 8 - static_cast<int>(i));
}

TEST_F(BackupsTest, TheScreenShowsEachBackupsDateLevelAndGold) {
    stats().SetLevel(17);
    stats().SetGold(1234567);
    const std::string takenAt = FormatDateTime(host.clock.Now());
    backups().Take(LocalBackups::kDaily);
    OpenMenu("settings");
    ASSERT_TRUE(host.Tap("SettingsGUI/backupsBtn"));
    host.Advance(1.0);
    EXPECT_TRUE(host.IsOpen("BackupsGUI/row0"));
    // The second row is the backup taken when the game started.
    EXPECT_TRUE(host.IsOpen("BackupsGUI/row1"));
    EXPECT_FALSE(host.IsOpen("BackupsGUI/row2"));
    EXPECT_FALSE(host.IsOpen("BackupsGUI/emptyText"));
    EXPECT_EQ(host.Text("BackupsGUI/row0/dateText"), takenAt);
    EXPECT_EQ(host.Text("BackupsGUI/row0/detailsText"),
              FormatPhrase(Phrase("BACKUP_DETAILS"), {std::int64_t{17}, std::string("1 234 567")}));
}

TEST_F(BackupsTest, ARestoreAsksFirstThenBacksUpTheCurrentStateAndRestoresTheWholeBackup) {
    Play(20, 5000, "Italian");
    const SaveSnapshot old = Snapshot();
    backups().Take(LocalBackups::kDaily);
    // Changes a value, an item list and the language after the backup, so a restore that forgets
    // one of these parts fails the comparison.
    stats().SetLevel(25);
    items().SellItem(0);
    phrases().SetLanguage("Polish");
    OpenMenu("backups");
    const SaveSnapshot current = Snapshot();

    ASSERT_TRUE(host.Tap("BackupsGUI/row0/restoreBtn"));
    EXPECT_TRUE(host.IsOpen("DialogPopup"));
    // The first tap just asks; the save must be untouched until the dialog's button is tapped.
    EXPECT_EQ(Snapshot(), current);
    ASSERT_TRUE(host.Tap("DialogPopup/DialogPopupBtn"));

    EXPECT_EQ(Snapshot(), old);
    EXPECT_EQ(phrases().CurrentLanguage(), "Italian");
    EXPECT_EQ(InventoryToJson(items().GetInventory()), old.backpack);
    EXPECT_EQ(Shown(), Phrase("BACKUP_RESTORED"));
    const auto list = backups().List();
    ASSERT_GE(list.size(), 2u);
    // The newest entry is now the one the restore made for itself, and it must hold the state from
    // before the restore.
    const ArchiveRead before = backups().Read(list.front().slot);
    EXPECT_EQ(before.archive.reason, LocalBackups::kBeforeRestore);
    EXPECT_EQ(InventoryToJson(before.archive.backpack), current.backpack);
}

TEST_F(BackupsTest, RestoringTheOldestOfFiveKeepsItWhileTheCurrentStateIsBackedUp) {
    for (int level = 2; level <= 6; ++level) {
        stats().SetLevel(level);
        backups().Take(LocalBackups::kDaily);
    }
    // Levels 2 to 6 fill all five slots, so the backup made during the restore has to replace one.
    // It must not be the oldest, which is being read.
    const int oldest = backups().List().back().slot;
    ASSERT_EQ(backups().Restore(oldest).outcome, LocalBackups::Outcome::Done);
    EXPECT_EQ(stats().GetLevel(), 2);
    EXPECT_TRUE(backups().Read(oldest).ok());
}

TEST_F(BackupsTest, ADamagedBackupIsNotRestoredAndNotListed) {
    stats().SetLevel(9);
    backups().Take(LocalBackups::kDaily);
    const int slot = backups().List().front().slot;
    std::string text = *host.files->Read(LocalBackups::FileOf(slot));
    // Alters one character just after the name without resealing the text, so the checksum no
    // longer fits the body and Restore must refuse it.
    text[text.find("\"Level\"") + 9] = '8';
    ASSERT_TRUE(host.files->Write(LocalBackups::FileOf(slot), text));
    stats().SetLevel(11);
    const SaveSnapshot before = Snapshot();
    EXPECT_EQ(backups().Restore(slot).problem, ArchiveProblem::Damaged);
    EXPECT_EQ(Snapshot(), before);
    for (const auto& entry : backups().List()) EXPECT_NE(entry.slot, slot);
}

TEST_F(BackupsTest, NothingReplacesTheSaveWhenTheCurrentStateCannotBeBackedUp) {
    stats().SetLevel(4);
    // A valid export of another state, so the refusal below can come just from the blocked backup.
    const std::string other = saves().transfer.ExportText();
    stats().SetLevel(14);
    BlockBackups();
    const SaveSnapshot before = Snapshot();
    EXPECT_EQ(saves().Import(other), Phrase("SAVE_BACKUP_FAILED"));
    // Import returns its message, while the reset shows it in the popup; both must leave the save
    // as it was.
    game().ResetAll();
    EXPECT_EQ(Shown(), Phrase("SAVE_BACKUP_FAILED"));
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(BackupsTest, AResetAndACloudRestoreAreEachBackedUpFirst) {
    stats().SetLevel(33);
    game().ResetAll();
    EXPECT_EQ(stats().GetLevel(), 1);
    EXPECT_EQ(backups().List().front().level, 33);
    EXPECT_EQ(backups().Read(backups().List().front().slot).archive.reason, LocalBackups::kBeforeReset);

    // Level 2 against the record's 40 makes the cloud copy the better one, which is what brings up
    // the offer.
    stats().SetLevel(2);
    host.services.signedIn = true;
    SaveObject record;
    // The lists are empty but well formed; a record with an unreadable list would be refused
    // before the offer.
    record.backpack = record.equipped = EncryptorDecryptor::Encrypt(R"({"inventory":[]})");
    record.level = 40;
    record.gold = 2500;
    record.savedAt = "2026-03-01 09:30:00";
    host.services.slotData = CloudSave::StringToBytes(SaveObjectToJson(record));
    host.scene().online->cloudSave.LoadGameFromCloud(true);
    host.Advance(1.0);
    // The offer compares the cloud copy with this device.
    EXPECT_NE(host.Text("DialogPopup/DialogPopupText")
                  .find(FormatPhrase(Phrase("CLOUD_COPY_DETAILS"),
                                     {std::int64_t{40}, std::string("2 500"), std::string("2026-03-01 09:30:00"),
                                      std::int64_t{2}, std::string("1 000")})),
              std::string::npos);
    ASSERT_TRUE(host.Tap("DialogPopup/DialogPopupBtn"));
    EXPECT_EQ(stats().GetLevel(), 40);
    EXPECT_EQ(backups().List().front().level, 2);
    EXPECT_EQ(backups().Read(backups().List().front().slot).archive.reason, LocalBackups::kBeforeCloudRestore);
}

TEST_F(BackupsTest, SettingsShowTheSignedInAccount) {
    OpenMenu("settings");
    EXPECT_EQ(host.Text("SettingsGUI/accountText"), Phrase("ACCOUNT_SIGNED_OUT"));
    host.services.signedIn = true;
    // Setting the flag in the scripted services tells the screen nothing, so the text has to be
    // refreshed by hand.
    menu().RefreshPlayGamesButton();
    EXPECT_EQ(host.Text("SettingsGUI/accountText"),
              FormatPhrase(Phrase("ACCOUNT_SIGNED_IN"), {std::string(host.services.account)}));
}
}
