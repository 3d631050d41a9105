/*
 * Exports a played game as text and imports it into a fresh game, into the same game or in a
 * spoiled form, then compares snapshots of the stored state. Import returns the message for the
 * player, and the tests check it beside the stored and the running state. A refused text has to
 * leave the save, the backups and the journal as they were, while a write that fails midway leaves
 * a journal for the next start to finish. One test reads the store's database directly, to find
 * stored keys that the save format does not cover.
 */
#include <sqlite3.h>

#include <filesystem>
#include <set>

#include "SavesTestGame.h"
#include "core/SaveJournal.h"
#include "host/common/AutoPlayer.h"
#include "platform/PhraseFormat.h"

namespace {
class SaveTransferTest : public SavesTestGame {};

TEST_F(SaveTransferTest, ExportThenImportIntoAFreshDataDirGivesTheSameGame) {
    Play(42, 98765, "German");
    const SaveSnapshot played = Snapshot();
    const std::string text = saves().transfer.ExportText();

    // A second host beside the fixture's own, in which nothing has been played, so matching values
    // can only have come from the text.
    HeadlessHost fresh;
    ASSERT_TRUE(fresh.Boot(TestContent()));
    fresh.StartGame();
    const std::string shown = fresh.scene().saves->Import(text);
    // Told in the language the save brought along.
    EXPECT_EQ(shown, fresh.scene().phrases.Text("SAVE_IMPORTED"));

    // Compares what is stored. The checks after it ask the live controllers, because a correct
    // store says nothing about the values the game is running on.
    EXPECT_EQ(SnapshotOf(fresh.scene().saves->localSave), played);
    // The running game took the save up at once, without a restart.
    StatsController& s = fresh.scene().statsController;
    EXPECT_EQ(s.GetLevel(), 42);
    EXPECT_EQ(s.GetGold(), 98765);
    EXPECT_EQ(s.GetAutoHealValue(), 65);
    EXPECT_TRUE(s.GetHealType());
    EXPECT_FALSE(fresh.scene().settingsController.GetSoundStatus());
    // The imported sound setting has to reach the music player too, not just the settings
    // controller.
    EXPECT_EQ(fresh.music.MasterVolume(), 0.0f);
    EXPECT_EQ(fresh.scene().phrases.CurrentLanguage(), "German");
    EXPECT_EQ(InventoryToJson(fresh.scene().items.GetInventory()), played.backpack);
    EXPECT_EQ(InventoryToJson(fresh.scene().items.GetEquipped()), played.equipped);
    // This is 214 for level 42: 5 a level makes 210, with 4 on top. The attack has to follow the
    // imported level and not that of the fresh game.
    EXPECT_EQ(s.GetAttack(), 5 * 42 + 4);
}

TEST_F(SaveTransferTest, TheVolumesAndDisplayChoicesComeAlongAndSurviveTheImportsWipe) {
    Play(3, 100, "English");
    PreferenceStore& store = *host.store;
    store.SetInt(SettingsController::kMusicVolumeKey, 40);
    // Zero is a real setting here: it has to come back as a muted volume and not be taken for a
    // missing value.
    store.SetInt(SettingsController::kEffectsVolumeKey, 0);
    store.SetInt(DisplaySettings::kTextSizeKey, 130);
    store.SetInt(DisplaySettings::kReduceMotionKey, 1);
    const std::string text = saves().transfer.ExportText();

    // Back into the same game: the import clears the store before it writes the save's values.
    store.SetInt(DisplaySettings::kTextSizeKey, 115);
    host.scene().saves->Import(text);
    EXPECT_EQ(host.scene().settingsController.GetMusicVolume(), 40);
    EXPECT_EQ(host.scene().settingsController.GetEffectsVolume(), 0);
    // The 130 from the text, not the 115 stored after the export.
    EXPECT_EQ(host.scene().displaySettings.TextSizePercent(), 130);
    EXPECT_TRUE(host.scene().displaySettings.ReduceMotion());
    // The control holds a position in its list and not the percentage; 130 percent corresponds to
    // 2.
    EXPECT_EQ(host.scene().controls.As<Dropdown>("SettingsGUI/textSize").Value(), 2) << "shown at once";
}

TEST_F(SaveTransferTest, TheExportHoldsEveryValueByNameAndNothingScrambled) {
    Play(7, 1234, "Russian");
    const std::string text = saves().transfer.ExportText();
    const Json values = ParseJson(text)->at("body").at("values");
    EXPECT_EQ(values.at("Level"), 7);
    EXPECT_EQ(values.at("Gold"), 1234);
    EXPECT_EQ(values.at("CurrentTaskMonster"), "Bandit");
    EXPECT_EQ(values.at("GlobalSound"), 0);
    EXPECT_EQ(values.at("Language"), "Russian");
    // Neither this build's key digests nor its scrambled texts: another build reads the file as well.
    EXPECT_EQ(text.find(EncryptorDecryptor::GetSha256Hash("Level")), std::string::npos);
    EXPECT_EQ(text.find(items().LoadInventoryToString()), std::string::npos);
    // The quotes are part of the search, so the item name has to stand in the text as a complete,
    // readable JSON string.
    EXPECT_NE(text.find("\"Short sword\""), std::string::npos);
}

// Every key the store file holds, read beside the game's own connection.
std::vector<std::string> StoredKeys(const std::string& file) {
    sqlite3* db = nullptr;
    sqlite3_stmt* select = nullptr;
    // Holds copies, because the pointer from sqlite3_column_text is valid only until the next step
    // or the finalize.
    std::vector<std::string> keys;
    // Opened read-only, a missing file is an error and is not created. If opening or preparing
    // fails, the list stays empty, and the caller's count check catches that.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT key FROM prefs", -1, &select, nullptr) == SQLITE_OK) {
        while (sqlite3_step(select) == SQLITE_ROW) keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)));
    }
    // Runs on the failure path as well: finalizing a null statement does nothing, and a handle
    // from a failed open still has to be closed.
    sqlite3_finalize(select);
    sqlite3_close(db);
    return keys;
}

// A value the game stores but the archive does not name would be lost by an export, a backup and an import.
TEST_F(SaveTransferTest, APlayedGameStoresNothingTheSaveFileLeavesOut) {
    Play(9, 3000, "Polish");
    // Ten minutes of automatic play give the game the chance to store values that the set-up alone
    // does not touch.
    AutoPlayer player(host.scene(), 7);
    player.Start();
    host.Advance(600.0);
    host.scene().gameManager.OnApplicationPause();

    // The save journal belongs to this machine's pending writes: finished or undone at start, never carried.
    std::set<std::string> known = {PhraseTable::kLanguageKey, EncryptorDecryptor::GetSha256Hash(SaveJournal::kUnitKey)};
    // A rule of kind Own is stored under its plain name, the others under the hash of theirs. The
    // set needs the spelling found in the database, or a covered key would look unknown.
    for (const StoredValueRule& rule : StoredValueRules()) {
        known.insert(rule.kind == StoredKind::Own ? rule.name : EncryptorDecryptor::GetSha256Hash(rule.name));
    }
    const std::vector<std::string> keys = StoredKeys(host.DataDir() + "/prefs.sqlite3");
    // With an empty list the loop below would pass without checking a single key.
    EXPECT_GT(keys.size(), 10u);
    // Checked in one direction: a known key that this game did not store is no failure.
    for (const std::string& key : keys) EXPECT_TRUE(known.contains(key)) << "a stored key no save file carries: " << key;
}

// One way to spoil a good export: spoil turns the exported text into the text to import, and
// messageKey names the phrase the player should see.
struct Refusal {
    const char* name;
    std::function<std::string(const std::string&)> spoil;
    const char* messageKey;
};

// Damaged flips the lowest bit of a digit in the gold amount, so the text is still well-formed
// JSON but holds another number. Cases that edit a parsed field go through Resealed; a plain edit
// would end as SAVE_FILE_DAMAGED before the value itself was judged. Several cases use element 0
// of a list, so the exported game must have an item in the backpack and one equipped.
const Refusal kRefusals[] = {
    {"Damaged", [](const std::string& t) { std::string s = t; s[s.find("\"Gold\"") + 9] ^= 1; return s; },
     "SAVE_FILE_DAMAGED"},
    {"Truncated", [](const std::string& t) { return t.substr(0, t.size() / 2); }, "SAVE_FILE_DAMAGED"},
    {"CutAtTheEnd", [](const std::string& t) { return t.substr(0, t.rfind("\"equipped\"")) + "}}"; },
     "SAVE_FILE_DAMAGED"},
    {"Foreign", [](const std::string&) { return std::string(R"({"backpack":"","level":99})"); }, "SAVE_FILE_FOREIGN"},
    {"NotJson", [](const std::string&) { return std::string("level=99\n"); }, "SAVE_FILE_FOREIGN"},
    {"FutureVersion",
     [](const std::string& t) { return Resealed(t, [](Json& root) { root["version"] = 2; }); }, "SAVE_FILE_NEWER"},
    {"CountWithNoRoomForTheNextBackup",
     [](const std::string& t) {
         // The next backup would need this number plus one, which a signed 64-bit integer cannot
         // hold.
         return Resealed(t, [](Json& r) { r["body"]["number"] = std::numeric_limits<std::int64_t>::max(); });
     },
     "SAVE_FILE_DAMAGED"},
    {"LevelOutOfRange",
     [](const std::string& t) { return Resealed(t, [](Json& r) { r["body"]["values"]["Level"] = 3001; }); },
     "SAVE_FILE_BAD_VALUE"},
    {"NegativeGold",
     [](const std::string& t) { return Resealed(t, [](Json& r) { r["body"]["values"]["Gold"] = -5; }); },
     "SAVE_FILE_BAD_VALUE"},
    {"UnknownValue",
     [](const std::string& t) { return Resealed(t, [](Json& r) { r["body"]["values"]["Cheat"] = 1; }); },
     "SAVE_FILE_BAD_VALUE"},
    {"UnknownLanguage",
     [](const std::string& t) { return Resealed(t, [](Json& r) { r["body"]["values"]["Language"] = "Klingon"; }); },
     "SAVE_FILE_BAD_VALUE"},
    {"BadDay",
     [](const std::string& t) { return Resealed(t, [](Json& r) { r["body"]["values"]["LastDay"] = "2026-03-14 08:00:00"; }); },
     "SAVE_FILE_BAD_VALUE"},
    {"ItemAboveMaximumUpgrade",
     [](const std::string& t) { return Resealed(t, [](Json& r) { r["body"]["backpack"][0]["level"] = 101; }); },
     "SAVE_FILE_BAD_VALUE"},
    {"ItemWithoutPrice",
     [](const std::string& t) { return Resealed(t, [](Json& r) { r["body"]["backpack"][0].erase("price"); }); },
     "SAVE_FILE_BAD_VALUE"},
    {"TwoSwordsEquipped",
     [](const std::string& t) {
         // Copies the first equipped item. Each of the two is valid by itself; the pair is what
         // gets refused.
         return Resealed(t, [](Json& r) { r["body"]["equipped"].push_back(r["body"]["equipped"][0]); });
     },
     "SAVE_FILE_BAD_VALUE"},
};

// Gives GoogleTest a readable name to print, as the std::function in the row has no useful text
// form.
void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

class SaveImportRefusalTest : public SavesTestGame, public ::testing::WithParamInterface<Refusal> {};

TEST_P(SaveImportRefusalTest, IsRefusedWithNothingChanged) {
    Play(12, 5000, "French");
    const std::string exported = saves().transfer.ExportText();
    // Makes the game differ from the exported text, so an import that wrongly went through would
    // show up in the snapshot.
    stats().SetGold(777);
    const SaveSnapshot before = Snapshot();
    const std::size_t backups = saves().backups.List().size();

    const std::string shown = saves().Import(GetParam().spoil(exported));

    EXPECT_EQ(Snapshot(), before);
    // An accepted import first keeps the previous game as a backup, so an unchanged count shows
    // that the refusal came before that step.
    EXPECT_EQ(saves().backups.List().size(), backups);
    EXPECT_FALSE(host.files->Exists(SaveJournal::kJournalFile));
    // Compares just the first 12 characters, because some messages have a value's name filled in
    // further on and then differ from the raw phrase.
    EXPECT_EQ(shown.substr(0, 12), Phrase(GetParam().messageKey).substr(0, 12));
}

INSTANTIATE_TEST_SUITE_P(Imports, SaveImportRefusalTest, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveTransferTest, ARefusedValueIsNamedToThePlayer) {
    const std::string text =
        Resealed(saves().transfer.ExportText(), [](Json& r) { r["body"]["values"]["Energy"] = 900; });
    // The language phrase has a gap for the name, so the player reads which value was refused,
    // here Energy with its 900.
    EXPECT_EQ(saves().Import(text), FormatPhrase(Phrase("SAVE_FILE_BAD_VALUE"), {std::string("Energy")}));
}

TEST_F(SaveTransferTest, AnImportCutShortByAFailedWriteIsFinishedAtTheNextStart) {
    Play(25, 8000, "Spanish");
    const SaveSnapshot imported = Essentials(Snapshot());
    const std::string text = saves().transfer.ExportText();
    stats().SetLevel(2);
    items().SellItem(0);
    // A folder where the backpack file goes: its replacement cannot be renamed into place.
    const std::filesystem::path backpack = host.DataDir() + "/" + Items::kBackpackFile;
    // The file has to go first, since no folder can be created at a path taken by a file. The
    // inner folder keeps the new one from being empty.
    std::filesystem::remove(backpack);
    std::filesystem::create_directories(backpack / "kept");

    EXPECT_EQ(saves().Import(text), Phrase("SAVE_NOT_STORED"));
    EXPECT_TRUE(host.files->Exists(SaveJournal::kJournalFile));
    // The values are stored and the lists wait in the journal: the running game already plays the imported save.
    EXPECT_EQ(stats().GetLevel(), 25);
    EXPECT_EQ(InventoryToJson(items().GetInventory()), imported.backpack);

    // With the folder gone, the restart can put the backpack file in place from the journal.
    std::filesystem::remove_all(backpack);
    host.Restart();
    // First the stored state, then the running inventory: the journal has to be finished before
    // the game loads its lists.
    EXPECT_EQ(Essentials(Snapshot()), imported);
    EXPECT_EQ(InventoryToJson(items().GetInventory()), imported.backpack);
    EXPECT_FALSE(host.files->Exists(SaveJournal::kJournalFile));
}

TEST_F(SaveTransferTest, AnImportKeepsThePreviousGameAsABackup) {
    Play(30, 4000, "English");
    const std::string other = saves().transfer.ExportText();
    // The text holds level 30, so level 3 marks the game that the import is about to replace.
    stats().SetLevel(3);
    const SaveSnapshot before = Snapshot();
    saves().Import(other);
    const auto list = saves().backups.List();
    ASSERT_FALSE(list.empty());
    // The newest backup comes first in the list. Level 3 shows it was taken before the imported
    // values were written.
    EXPECT_EQ(list.front().level, 3);
    const ArchiveRead kept = saves().backups.Read(list.front().slot);
    ASSERT_TRUE(kept.ok());
    EXPECT_EQ(kept.archive.reason, LocalBackups::kBeforeImport);
    EXPECT_EQ(InventoryToJson(kept.archive.backpack), before.backpack);
}
}
