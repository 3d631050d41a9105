// The inventory file reader: the JSON of an inventory, the scrambled file
// text, and the game loading both files and drawing its item screens.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzGame.h"
#include "core/EncryptorDecryptor.h"
#include "items/Items.h"
#include "platform/Utf.h"

namespace {
bool SameItems(const std::vector<ItemRef>& a, const std::vector<ItemRef>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const Item& x = *a[i];
        const Item& y = *b[i];
        if (x.id != y.id || x.name != y.name || x.type != y.type || x.sprite != y.sprite || x.attack != y.attack ||
            x.deff != y.deff || x.level != y.level || x.price != y.price || x.min_lvl != y.min_lvl) {
            return false;
        }
    }
    return true;
}

// The files as the game finds them at start, then a restore of the same text.
void LoadIntoTheGame(const std::string& scrambled) {
    FuzzGame& game = StartedGame();
    Items& items = game.scene().items;
    game.files.files.clear();
    game.files.files[Items::kBackpackFile] = scrambled;
    game.files.files[Items::kEquippedFile] = scrambled;
    items.LoadInventory();
    items.LoadEquippedInventory();
    const bool restored = items.LoadInventoryFromString(scrambled) && items.LoadEquippedInventoryFromString(scrambled);
    FuzzCheck(restored == Items::ParseScrambled(scrambled).has_value());
    items.CountMaxUpgraded();
    items.EmptySlots();
    items.RefreshCurrentStats();
    game.scene().gameManager.RefreshStats();
    game.ShowQuickly({"eq", "blacksmith", "shop", "start"});
    // A damaged file's set-aside copy, its name (the game takes names only at start) and its message are let go
    // before the input returns.
    game.files.files.clear();
    items.TakeSetAsideFiles();
    game.scene().menuController.HideInfoPopup();
    game.ForgetRecords();
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    auto parsed = InventoryFromJson(text);
    if (parsed) {
        // What the writer makes of a parsed list reads back the same.
        auto again = InventoryFromJson(InventoryToJson(*parsed));
        FuzzCheck(again && SameItems(*parsed, *again));
    }
    // A file text that is not Base64 at all.
    Items::ParseScrambled(text);

    if (!Utf8ToUtf16(text)) return 0;
    const std::string scrambled = EncryptorDecryptor::Encrypt(text);
    auto unscrambled = Items::ParseScrambled(scrambled);
    FuzzCheck(unscrambled.has_value() == parsed.has_value());
    LoadIntoTheGame(scrambled);
    return 0;
}
