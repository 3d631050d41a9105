// Every typed read of the preference store over a real (in-memory) SQLite
// store filled from the input, then what a start of the game reads of those
// values: offline energy, both item lists, the terms, the sound, the daily
// reward, the status bars and every screen that shows a stored value. One
// game serves every input; the player is forgotten after each.
//
// Input: one stored value a line, "Name kind value", where kind is
//   r  the value stored as it stands (damaged or foreign text),
//   s  the value scrambled as the game writes it,
//   i  a plain integer setting;
// or a line "show menu" (monsters, quests, eq, blacksmith, shaman, settings,
// info or start): that screen is shown on the stored values, once, in the
// input's order. Inputs that open no screen only exercise the reads, and run
// fast; coverage keeps the ones whose values reach a screen's readers.
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "FuzzGame.h"
#include "core/EncryptorDecryptor.h"
#include "core/ProtectedPreferences.h"

namespace {
const std::vector<std::string> kNames = {
    "Level", "Experience", "Health", "Energy", "Gold", "Attack", "Defence", "StatsFights", "StatsRuins",
    "TasksCompleted", "TasksInitiaded", "CurrentTaskMonster", "CurrentTaskMonstersCount", "CurrentTaskKills",
    "CurrentTaskItem", "CurrentTaskItemLevel", "TOS", "GlobalHealType", "GlobalAutoHeal", "GlobalSound",
    "LastTime", "LastDay", "LastDayStreak"};

// Every screen that shows a stored value; the shop shows the catalogue and the backpack the others show too.
const std::vector<std::string> kScreens = {"monsters", "quests", "eq",   "blacksmith",
                                           "shaman",   "settings", "info", "start"};
constexpr std::string_view kShowName = "show";
constexpr const char* kStartScreen = "start";

struct StoredValue {
    std::string name;
    char kind = 'r';
    std::string value;
    std::string key;
    // What is written under the key for a scrambled value.
    std::string scrambled;
};

bool IsGameName(std::string_view name) {
    static const std::unordered_set<std::string_view> names(kNames.begin(), kNames.end());
    return names.count(name) > 0;
}

// The game's names keep their digests from one input to the next; hashing them again cost more than storing.
std::string DigestOf(const std::string& name) {
    static const std::unordered_map<std::string_view, std::string> digests = [] {
        std::unordered_map<std::string_view, std::string> made;
        for (const std::string& gameName : kNames) made.emplace(gameName, EncryptorDecryptor::GetSha256Hash(gameName));
        return made;
    }();
    auto found = digests.find(name);
    return found != digests.end() ? found->second : EncryptorDecryptor::GetSha256Hash(name);
}

struct FuzzInput {
    std::vector<StoredValue> values;
    // Each named screen once, in the order the input first names it.
    std::vector<const std::string*> screens;
};

void AddScreen(std::string_view menu, std::vector<const std::string*>& screens) {
    const auto screen = std::find(kScreens.begin(), kScreens.end(), menu);
    if (screen == kScreens.end() || std::find(screens.begin(), screens.end(), &*screen) != screens.end()) return;
    screens.push_back(&*screen);
}

FuzzInput ParseLines(std::string_view input) {
    FuzzInput parsed;
    while (!input.empty()) {
        const auto lineEnd = input.find('\n');
        const std::string_view line = input.substr(0, lineEnd);
        input = lineEnd == std::string_view::npos ? std::string_view{} : input.substr(lineEnd + 1);
        const auto nameEnd = line.find(' ');
        if (nameEnd == std::string_view::npos) continue;
        if (line.substr(0, nameEnd) == kShowName) {
            AddScreen(line.substr(nameEnd + 1), parsed.screens);
            continue;
        }
        if (nameEnd + 2 > line.size()) continue;
        std::string value(nameEnd + 3 <= line.size() ? line.substr(nameEnd + 3) : std::string_view{});
        std::string name(line.substr(0, nameEnd));
        std::string key = DigestOf(name);
        const char kind = line[nameEnd + 1];
        std::string scrambled = kind == 's' ? EncryptorDecryptor::Encrypt(value) : std::string{};
        parsed.values.push_back({std::move(name), kind, std::move(value), std::move(key), std::move(scrambled)});
    }
    return parsed;
}

void Store(PreferenceStore& store, const StoredValue& v) {
    const std::string& key = v.key;
    if (v.kind == 's') {
        store.SetString(key, v.scrambled);
    } else if (v.kind == 'i') {
        if (auto number = ParseInt32(v.value)) store.SetInt(key, *number);
    } else {
        store.SetString(key, v.value);
    }
}

void ReadEveryWay(ProtectedPreferences& prefs, const std::string& name) {
    prefs.ReadInt32(name, 1);
    prefs.ReadInt64(name, 1);
    prefs.ReadString(name, "default");
    prefs.ReadDateTime(name);
    prefs.ReadPlainInt(name, 1);
}

// The game's names keep their digests from one input to the next, as the game's own readers do; the input's
// other names are read by a reader of their own.
struct Readers {
    ProtectedPreferences& gameNames;
    ProtectedPreferences& otherNames;
    ProtectedPreferences& Of(const std::string& name) const { return IsGameName(name) ? gameNames : otherNames; }
};

// Every name the input stored, read every way, each once: nothing is written between the reads.
// A name the input did not store reads as missing, as for every other input; the start's steps read those.
void ReadAll(const Readers& readers, const std::vector<StoredValue>& values) {
    std::unordered_set<std::string_view> read;
    for (const StoredValue& v : values) {
        if (read.insert(v.name).second) ReadEveryWay(readers.Of(v.name), v.name);
    }
}

// What was written scrambled as a whole number reads back exactly.
void CheckNumbersReadBack(const Readers& readers, const std::vector<StoredValue>& values) {
    for (const StoredValue& v : values) {
        if (v.kind != 's') continue;
        ProtectedPreferences& prefs = readers.Of(v.name);
        // A name written again later holds the later value.
        if (!prefs.Store().HoldsString(v.key, v.scrambled)) continue;
        if (auto number = ParseInt64(v.value)) FuzzCheck(prefs.ReadInt64(v.name, 0) == *number);
    }
}

void StartSteps(Scene& scene) {
    scene.gameManager.OfflineRegeneration();
    scene.items.LoadInventory();
    scene.items.LoadEquippedInventory();
    scene.gameManager.RecoverEnergy();
    if (!scene.statsController.CheckTOS()) {
        scene.menuController.ShowTOSPopup();
        scene.statsController.SetEnergy(scene.statsController.maxEnergy);
    }
    scene.settingsController.InitSound();
}

// The steps of a start that read stored values, in the start's order, on the running scene. They write in one
// commit, as in the start; the daily reward comes later, on its own.
void StartOnStoredValues(Scene& scene, PreferenceStore& store) {
    {
        const PreferenceBatch oneCommit(store);
        StartSteps(scene);
    }
    scene.gameManager.CheckDayRewards();
}

FuzzGame& FirstRunGame() {
    static FuzzGame game;
    static const bool started = [] {
        game.Boot();
        game.Start();
        game.ForgetPlayer();
        return true;
    }();
    (void)started;
    return game;
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzGame& game = FirstRunGame();
    const FuzzInput input = ParseLines(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::vector<StoredValue>& values = input.values;
    {
        PreferenceBatch oneCommit(*game.store);
        for (const StoredValue& v : values) Store(*game.store, v);
    }

    static ProtectedPreferences gameNames(*game.store);
    ProtectedPreferences otherNames(*game.store);
    const Readers readers{gameNames, otherNames};
    ReadAll(readers, values);
    CheckNumbersReadBack(readers, values);

    StartOnStoredValues(game.scene(), *game.store);
    game.scene().gameManager.RefreshStats();
    static const Control* const startScreen = game.scene().menuController.CurrentMenu();
    for (const std::string* screen : input.screens) game.ShowQuickly(*screen);
    // The screen shown stays into the next input, which must begin on the screen every input begins on.
    if (game.scene().menuController.CurrentMenu() != startScreen) game.ShowQuickly(kStartScreen);
    game.scene().Pause();
    game.scene().Resume();
    game.scene().Quit();
    game.ForgetPlayer();
    return 0;
}
