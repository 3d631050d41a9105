// The cloud save record reader and its evaluation: any text as the loaded
// slot, forced and silent, and the restore when one is offered.
//
// A "backpack" or "equipped" member that holds a plain inventory ("{...}") is
// scrambled first, so inputs reach the restore with inventories of their own.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "FuzzGame.h"
#include "core/EncryptorDecryptor.h"
#include "platform/Json.h"

namespace {
constexpr const char* kRestoreBtn = "DialogPopup/DialogPopupBtn";

bool SameRecord(const SaveObject& a, const SaveObject& b) {
    return a.backpack == b.backpack && a.equipped == b.equipped && a.level == b.level && a.hp == b.hp &&
           a.energy == b.energy && a.gold == b.gold && a.exp == b.exp && a.fights == b.fights && a.ruins == b.ruins &&
           a.tasks == b.tasks && a.atk == b.atk && a.def == b.def && a.taskInit == b.taskInit &&
           a.taskKills == b.taskKills && a.taskKillsCount == b.taskKillsCount && a.taskMonster == b.taskMonster &&
           a.taskItem == b.taskItem && a.taskItemLevel == b.taskItemLevel;
}

// Whether the text could hold a string member that starts with "{": written plainly or escaped.
bool MayHoldPlainInventory(const std::string& text) {
    return text.find("\"{") != std::string::npos || text.find("\"\\u007b") != std::string::npos ||
           text.find("\"\\u007B") != std::string::npos;
}

std::string WithScrambledInventories(const std::string& text) {
    // An input that holds none needs no parse here.
    if (!MayHoldPlainInventory(text)) return text;
    auto json = ParseJson(text);
    if (!json || !json->is_object()) return text;
    bool scrambled = false;
    for (const char* member : {"backpack", "equipped"}) {
        auto found = json->find(member);
        if (found == json->end() || !found->is_string()) continue;
        const std::string inventory = found->get<std::string>();
        if (!inventory.empty() && inventory.front() == '{') {
            *found = EncryptorDecryptor::Encrypt(inventory);
            scrambled = true;
        }
    }
    // Otherwise the reader gets the input's own text: its spacing, repeated keys and bad UTF-8 included.
    if (!scrambled) return text;
    return json->dump(-1, ' ', false, Json::error_handler_t::replace);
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
bool Evaluate(const std::string& text, bool forced) {
    FuzzGame& game = StartedGame();
    Scene& scene = game.scene();
    ResetLocalPlayer(scene.statsController);
    scene.menuController.HideDialogPopup();
    if (forced) scene.online->cloudSave.LoadCloudData(text);
    else scene.online->cloudSave.LoadCloudDataSilent(text);
    game.RunFrames(FuzzGame::kQuickSwitchFrames);
    const bool restored = game.Tap(kRestoreBtn);
    if (restored) game.RunFrames(FuzzGame::kQuickSwitchFrames);
    scene.gameManager.RefreshStats();
    return restored;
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
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::map<std::string, std::string> filesAtStart = StartedGame().files.files;
    const std::string text = WithScrambledInventories(std::string(reinterpret_cast<const char*>(data), size));
    if (auto record = SaveObjectFromJson(text)) {
        auto again = SaveObjectFromJson(SaveObjectToJson(*record));
        FuzzCheck(again && SameRecord(*record, *again));
    }
    const bool restoredForced = Evaluate(text, true);
    const bool restoredSilent = Evaluate(text, false);
    BackToTheStart(StartedGame(), filesAtStart, restoredForced || restoredSilent);
    return 0;
}
