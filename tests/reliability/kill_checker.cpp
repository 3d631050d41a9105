// Reads back what a killed game left in its data folder: the store and both
// inventory files must read, and values that only grow must not have gone
// back since the previous kill. Usage: brackwyn_kill_checker DATA_DIR STATE_FILE
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "core/EncryptorDecryptor.h"
#include "core/ProtectedPreferences.h"
#include "host/common/AtomicDataFiles.h"
#include "host/common/SqlitePreferenceStore.h"
#include "items/Items.h"

namespace {
namespace fs = std::filesystem;

// Values that no game rule lowers.
constexpr std::array<const char*, 3> kGrowing = {"Level", "StatsFights", "StatsRuins"};
// Has to contain every name in kGrowing. Only what is read here reaches the state file, so a name
// missing from this list would never be compared with the previous run.
constexpr std::array<const char*, 6> kNumbers = {"Level", "StatsFights", "StatsRuins", "Gold", "Attack", "Defence"};

// Problems are counted and not fatal, so one run reports all it finds; main() turns the count into
// the exit code.
int failures = 0;

void Fail(const std::string& why) {
    std::fprintf(stderr, "kill checker: %s\n", why.c_str());
    ++failures;
}

bool AnythingMovedAside(const fs::path& dir) {
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename().string().find(".damaged") != std::string::npos) return true;
    }
    return false;
}

// Every number the store holds must unscramble and parse.
std::map<std::string, std::int64_t> ReadNumbers(ProtectedPreferences& prefs) {
    std::map<std::string, std::int64_t> values;
    for (const char* name : kNumbers) {
        // A missing key comes back as the default "0" and is skipped, not failed. Later checks
        // then take the value as 0.
        const bool stored = prefs.Store().GetString(EncryptorDecryptor::GetSha256Hash(name), "0") != "0";
        if (!stored) continue;
        auto text = prefs.ReadText(name);
        // Text that does not unscramble and text that is not a number end the same way: one
        // failure, and no entry in the map.
        auto number = text ? ParseInt64(*text) : std::nullopt;
        if (!number) Fail(std::string(name) + " does not read back");
        else values[name] = *number;
    }
    return values;
}

std::vector<ItemRef> ReadInventory(AtomicDataFiles& files, const char* name) {
    // A missing file is a valid empty list. A file that is there must both read and parse.
    if (!files.Exists(name)) return {};
    auto content = files.Read(name);
    auto items = content ? Items::ParseScrambled(*content) : std::nullopt;
    if (!items) {
        Fail(std::string(name) + " does not read back");
        return {};
    }
    return *items;
}

// The stored bonuses are the equipped items' sums, written right after every change of the set.
void CheckEquipped(const std::vector<ItemRef>& equipped, const std::map<std::string, std::int64_t>& values) {
    std::map<ItemType, int> perSlot;
    std::int64_t attack = 0;
    std::int64_t deff = 0;
    for (const ItemRef& item : equipped) {
        // The count for a type starts at 0, so the second item of that type is the first to fail.
        if (++perSlot[item->type] > 1) Fail("two items in one equipment slot");
        attack += item->attack;
        deff += item->deff;
    }
    // A value that was not stored counts as 0, which is right for a player with nothing equipped.
    // With a sword of attack 5 and a shield of defence 3, the store must hold 5 and 3.
    auto stored = [&](const char* name) { return values.count(name) ? values.at(name) : 0; };
    if (stored("Attack") != attack || stored("Defence") != deff) {
        Fail("attack " + std::to_string(stored("Attack")) + " and defence " + std::to_string(stored("Defence")) +
             " are not the equipped sums " + std::to_string(attack) + " and " + std::to_string(deff));
    }
}

// A missing file gives an empty map, so the first run has nothing to compare with and passes.
std::map<std::string, std::int64_t> ReadState(const fs::path& path) {
    std::map<std::string, std::int64_t> state;
    std::ifstream in(path);
    std::string name;
    std::int64_t value = 0;
    while (in >> name >> value) state[name] = value;
    return state;
}

// A level of 12 may stay 12 or rise, but 11 fails. The current map is not const because looking up
// a missing name adds it as 0, so a value that has vanished counts as having gone back.
void CheckGrowing(const std::map<std::string, std::int64_t>& before, std::map<std::string, std::int64_t>& now) {
    for (const char* name : kGrowing) {
        if (before.count(name) && now[name] < before.at(name)) {
            Fail(std::string(name) + " went back from " + std::to_string(before.at(name)) + " to " +
                 std::to_string(now[name]));
        }
    }
}
}

// Exits with 0 when everything read back, 1 on any failure and 2 on a wrong number of arguments.
int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DATA_DIR STATE_FILE\n", argv[0]);
        return 2;
    }
    const fs::path dir = argv[1];
    // Must run before the store is opened: a copy found at this point was left by the game itself.
    if (AnythingMovedAside(dir)) Fail("the game moved a damaged file aside");
    std::string error;
    auto store = SqlitePreferenceStore::Open((dir / "prefs.sqlite3").string(), error);
    if (!store) Fail("the store does not open: " + error);
    // Looks again because opening a damaged store can move it aside. The missing store is handled
    // only after this, so that both messages are printed.
    if (AnythingMovedAside(dir)) Fail("the store did not read back");
    if (!store) return 1;

    ProtectedPreferences prefs(*store);
    std::map<std::string, std::int64_t> values = ReadNumbers(prefs);
    AtomicDataFiles files(dir.string());
    const std::vector<ItemRef> backpack = ReadInventory(files, Items::kBackpackFile);
    const std::vector<ItemRef> equipped = ReadInventory(files, Items::kEquippedFile);
    CheckEquipped(equipped, values);
    // The old state is read here, before the next statement empties the same file.
    CheckGrowing(ReadState(argv[2]), values);

    std::ofstream state(argv[2], std::ios::trunc);
    for (const auto& [name, value] : values) state << name << ' ' << value << '\n';
    // These lookups add 0 for missing names, so they come after the state has been written. The
    // casts match %lld, whatever type int64_t is on the platform.
    std::printf("level %lld, fights %lld, ruins %lld, %zu items in the backpack, %zu equipped\n",
                static_cast<long long>(values["Level"]), static_cast<long long>(values["StatsFights"]),
                static_cast<long long>(values["StatsRuins"]), backpack.size(), equipped.size());
    return failures == 0 ? 0 : 1;
}
