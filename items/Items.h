#pragma once
// Owns the item catalogue, the backpack and the equipped set, keeps attack and
// defence in step with the equipped items, and rewrites a list's scrambled
// file after every change, as a save unit: inside a caller's unit (a buy with
// its gold) or as one of its own. A unit that fails puts both lists back as
// they were last stored.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/SaveJournal.h"
#include "items/Item.h"
#include "platform/DataFiles.h"
#include "platform/Random.h"

class StatsController;

class Items : public SaveParticipant {
public:
    static constexpr std::int32_t kMaxSlots = 50;
    static constexpr std::int32_t kMaxUpgradeLevel = 100;
    static constexpr std::int32_t kRandomItemLevelReach = 10;
    static constexpr const char* kBackpackFile = "Inventory.dat";
    static constexpr const char* kEquippedFile = "InventoryEquipped.dat";
    // Both files of a move between the lists, written first so that a move cut
    // short between its two file writes is finished at the next start.
    static constexpr const char* kMoveJournalFile = "InventoryMove.journal";

    Items(ItemList itemList, StatsController& stats, DataFiles& files, SaveJournal& journal, Random& random);

    const std::int32_t maxSlots = kMaxSlots;

    const Item& GetItem(std::int32_t index) const { return itemList_[static_cast<std::size_t>(index)]; }
    const Item* GetItemById(const std::string& id) const;
    const Item* GetItemByName(const std::string& name) const;
    std::vector<const Item*> GetItemsByCategory(ItemType type) const;
    const ItemList& GetItemArray() const { return itemList_; }
    std::vector<const Item*> GetItemList() const;
    std::vector<ItemRef>& GetInventory() { return inventory_; }
    std::vector<ItemRef>& GetEquipped() { return inventoryEquipped_; }
    const std::vector<ItemRef>& GetEquipped() const { return inventoryEquipped_; }
    ItemRef GetRandomItem(std::int32_t currentLvl);
    std::int32_t GetEqItemByType(ItemType type) const;
    std::int32_t CountMaxUpgraded() const;
    std::int32_t EmptySlots() const;
    bool CheckHaveItem(const std::string& name, std::int32_t level) const;
    void DeleteItemWithName(const std::string& name, std::int32_t level);

    void AddItem(ItemRef item);
    void BuyItem(std::int32_t index);
    void RemoveItem(std::int32_t index);
    void RemoveItemEq(std::int32_t index);
    void InsertItem(std::int32_t index, ItemRef item);
    void InsertItemEq(std::int32_t index, ItemRef item);
    void SellItem(std::int32_t index);
    void UpgradeItem(std::int32_t index, std::int32_t level, std::int32_t attack, std::int32_t deff,
                     std::int64_t price);
    void UpgradeItemEq(std::int32_t index, std::int32_t level, std::int32_t attack, std::int32_t deff,
                       std::int64_t price);
    void EquipItem(std::int32_t index);
    void UnequipItem(std::int32_t index);
    void RefreshCurrentStats();
    // The save unit every change of the lists joins (a caller's around gold and items together).
    SaveJournal& Journal() { return journal_; }

    void SaveInventory();
    void SaveEquippedInventory();
    // Also finishes a move between the lists that an earlier run left half written.
    void LoadInventory();
    void LoadEquippedInventory();
    std::string LoadInventoryToString() const;
    std::string LoadEquippedInventoryToString() const;
    // False, with the file and the list unchanged, when the text is not an inventory or cannot be
    // stored; inside a caller's unit the unit's end says whether it was stored.
    bool LoadInventoryFromString(const std::string& scrambled);
    bool LoadEquippedInventoryFromString(const std::string& scrambled);

    // The list a scrambled inventory text holds; nothing when it is damaged.
    static std::optional<std::vector<ItemRef>> ParseScrambled(const std::string& scrambled);
    // A scrambled inventory text with the list it holds, parsed once for a check and the loading after it.
    struct ParsedInventory {
        std::string scrambled;
        std::vector<ItemRef> items;
    };
    static std::optional<ParsedInventory> Parse(const std::string& scrambled);
    // As LoadInventoryFromString for a text parsed already. The lists get copies of the items, so the parsed
    // ones stay as they were read however often they are loaded.
    bool LoadInventoryFromParsed(const ParsedInventory& parsed);
    bool LoadEquippedInventoryFromParsed(const ParsedInventory& parsed);

    void UnitEnded(bool applied) override;
    // The names damaged files were kept under when the lists were loaded.
    // Handed over once for the start message, then forgotten, so loads after it keep nothing.
    std::vector<std::string> TakeSetAsideFiles() { return std::exchange(setAside_, {}); }

private:
    void Save(const std::vector<ItemRef>& list, const char* file);
    void Stage(const std::vector<ItemRef>& list, const char* file);
    void SaveMove();
    void FinishInterruptedMove();
    void Load(std::vector<ItemRef>& list, const char* file);
    bool LoadFromString(std::vector<ItemRef>& list, const char* file, const std::string& scrambled);
    bool Place(std::vector<ItemRef>& list, const char* file, std::vector<ItemRef> items, const std::string& scrambled);
    std::string LoadToString(const char* file) const;
    static void Upgrade(Item& item, std::int32_t level, std::int32_t attack, std::int32_t deff, std::int64_t price);

    ItemList itemList_;
    StatsController& stats_;
    DataFiles& files_;
    SaveJournal& journal_;
    Random& random_;
    std::vector<ItemRef> inventory_;
    std::vector<ItemRef> inventoryEquipped_;
    // Copies of both lists as their files hold them, for a unit that fails.
    std::vector<ItemRef> storedInventory_;
    std::vector<ItemRef> storedEquipped_;
    std::vector<std::string> setAside_;
};
