// The save file reader behind import and the backups: any text. What it
// accepts must read back the same after it is written again, and an import
// changes the running game only when the reader accepted the text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzGame.h"
#include "items/Items.h"
#include "online/SaveArchive.h"

namespace {
bool SameArchive(const SaveArchive& a, const SaveArchive& b) {
    return a.savedAt == b.savedAt && a.reason == b.reason && a.number == b.number &&
           InventoryToJson(a.backpack) == InventoryToJson(b.backpack) &&
           InventoryToJson(a.equipped) == InventoryToJson(b.equipped) &&
           std::equal(a.values.begin(), a.values.end(), b.values.begin(), b.values.end(),
                      [](const auto& x, const auto& y) { return x.name == y.name && x.value == y.value; });
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Scene& scene = StartedGame().scene();
    SavesScene& saves = *scene.saves;
    const ArchiveRead read = ReadArchive(text, saves.localSave.Languages());
    if (read.ok()) {
        const ArchiveRead again = ReadArchive(WriteArchive(read.archive), saves.localSave.Languages());
        FuzzCheck(again.ok() && SameArchive(read.archive, again.archive));
    }
    const std::string backpackBefore = InventoryToJson(scene.items.GetInventory());
    saves.Import(text);
    if (!read.ok()) FuzzCheck(InventoryToJson(scene.items.GetInventory()) == backpackBefore);
    else FuzzCheck(InventoryToJson(scene.items.GetInventory()) == InventoryToJson(read.archive.backpack));
    return 0;
}
