// The cloud save record reader and its evaluation: any text as the loaded
// slot, forced and silent, and the restore when one is offered.
//
// A "backpack" or "equipped" member that holds a plain inventory ("{...}") is
// scrambled first, so inputs reach the restore with inventories of their own.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzGame.h"
#include "core/EncryptorDecryptor.h"
#include "online/SaveObject.h"

namespace {
constexpr const char* kRestoreBtn = "DialogPopup/DialogPopupBtn";

bool SameRecord(const SaveObject& a, const SaveObject& b) {
    return a.backpack == b.backpack && a.equipped == b.equipped && a.level == b.level && a.hp == b.hp &&
           a.energy == b.energy && a.gold == b.gold && a.exp == b.exp && a.fights == b.fights && a.ruins == b.ruins &&
           a.tasks == b.tasks && a.atk == b.atk && a.def == b.def && a.taskInit == b.taskInit &&
           a.taskKills == b.taskKills && a.taskKillsCount == b.taskKillsCount && a.taskMonster == b.taskMonster &&
           a.taskItem == b.taskItem && a.taskItemLevel == b.taskItemLevel;
}

// A plain inventory ("{...}") in a list member is scrambled, as the game stores it.
void ScrambleInventories(SaveObject& record) {
    for (std::string* inventory : {&record.backpack, &record.equipped}) {
        if (!inventory->empty() && inventory->front() == '{') *inventory = EncryptorDecryptor::Encrypt(*inventory);
    }
}

// The restore button holds the last offered record and its item lists until the next offer; memory an input
// leaves behind has libFuzzer search the heap for a leak.
void ForgetOffer(FuzzGame& game) {
    if (auto* restore = game.scene().controls.Root().FindAs<Button>(kRestoreBtn)) restore->RemoveAllListeners();
}

// A fresh local player, so that any restorable record is better.
void ResetLocalPlayer(StatsController& stats) {
    stats.SetLevel(1);
    stats.SetExp(0);
    stats.SetFights(0);
}

// Whether a restore was offered and taken.
bool Evaluate(const SaveObject& record, bool forced) {
    FuzzGame& game = StartedGame();
    Scene& scene = game.scene();
    ResetLocalPlayer(scene.statsController);
    scene.menuController.HideDialogPopup();
    scene.online->cloudSave.LoadCloudRecord(record, forced);
    game.RunFrames(FuzzGame::kQuickSwitchFrames);
    const bool restored = game.Tap(kRestoreBtn);
    if (restored) game.RunFrames(FuzzGame::kQuickSwitchFrames);
    scene.gameManager.RefreshStats();
    return restored;
}

// The game keeps the last judged copy's lists parsed. Every input ends with the same copy judged, one without
// items that is never better than the local player, so that an input leaves the same lists behind as the one before.
void JudgeACopyNeverBetter(FuzzGame& game) {
    static const SaveObject neverBetter = [] {
        SaveObject record;
        record.level = 1;
        record.exp = std::numeric_limits<std::int64_t>::min();
        record.fights = std::numeric_limits<std::int32_t>::min();
        record.backpack = FuzzGame::NoItemsText();
        record.equipped = FuzzGame::NoItemsText();
        return record;
    }();
    game.scene().online->cloudSave.LoadCloudRecord(neverBetter, false);
}

// Each restore backs up the local player first; kept, those backups would fill the slots and be read back whole
// by every later input. Each input starts from the files of the started game instead, and from its item lists
// after a restore: lists an input leaves behind have libFuzzer search the heap for a leak.
void BackToTheStart(FuzzGame& game, const std::map<std::string, std::string>& filesAtStart, bool restored) {
    game.files.files = filesAtStart;
    if (restored) {
        // A first start has no list files: its lists are empty.
        for (const char* file : {Items::kBackpackFile, Items::kEquippedFile}) {
            game.files.files.try_emplace(file, FuzzGame::NoItemsText());
        }
        game.scene().items.LoadInventory();
        game.scene().items.LoadEquippedInventory();
        game.files.files = filesAtStart;
    }
    game.ForgetRecords();
    ForgetOffer(game);
    JudgeACopyNeverBetter(game);
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::map<std::string, std::string> filesAtStart = StartedGame().files.files;
    // The game reads no record from an empty slot and reads any other text that is none as an empty record.
    if (size == 0) return 0;
    std::optional<SaveObject> record =
        SaveObjectFromJson(std::string_view(reinterpret_cast<const char*>(data), size));
    if (record) {
        ScrambleInventories(*record);
        auto again = SaveObjectFromJson(SaveObjectToJson(*record));
        FuzzCheck(again && SameRecord(*record, *again));
    }
    const SaveObject noRecord;
    const SaveObject& read = record ? *record : noRecord;
    const bool restoredForced = Evaluate(read, true);
    const bool restoredSilent = Evaluate(read, false);
    BackToTheStart(StartedGame(), filesAtStart, restoredForced || restoredSilent);
    return 0;
}
