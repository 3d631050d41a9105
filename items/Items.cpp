/*
 * Changes the backpack and equipped lists in memory first, then stages the whole list as encrypted
 * JSON in the save journal. Staging also joins this object to the current save unit, whose end
 * comes back through UnitEnded: success refreshes the stored copies, failure restores the lists
 * from them. A restore fills the lists with new Item objects, so an ItemRef kept across a failed
 * unit no longer belongs to either list. At the start LoadInventory has to run before
 * LoadEquippedInventory, because it may still rewrite both files from an old move journal.
 */
#include "items/Items.h"

#include <algorithm>

#include "core/EncryptorDecryptor.h"
#include "core/StatsController.h"
#include "platform/Json.h"

namespace {
template <typename List>
void EraseAt(List& list, std::int32_t index) {
    // An index out of range leaves the list as it is, so a stale position removes nothing.
    if (index < 0 || index >= static_cast<std::int32_t>(list.size())) return;
    list.erase(list.begin() + index);
}

template <typename List, typename Value>
void InsertAt(List& list, std::int32_t index, Value value) {
    // A position past the end appends and a negative one inserts at the front.
    index = std::clamp<std::int32_t>(index, 0, static_cast<std::int32_t>(list.size()));
    list.insert(list.begin() + index, std::move(value));
}

// Makes new Item objects instead of sharing pointers, so an upgrade of a live item cannot change
// its stored copy. Entries must not be null, since each one is dereferenced.
std::vector<ItemRef> Copy(const std::vector<ItemRef>& list) {
    std::vector<ItemRef> copy;
    copy.reserve(list.size());
    for (const ItemRef& item : list) copy.push_back(std::make_shared<Item>(*item));
    return copy;
}

// The item at a position, or nothing for a position a stale caller kept.
ItemRef At(const std::vector<ItemRef>& list, std::int32_t index) {
    if (index < 0 || index >= static_cast<std::int32_t>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)];
}
}

Items::Items(ItemList itemList, StatsController& stats, DataFiles& files, SaveJournal& journal, Random& random)
    : itemList_(std::move(itemList)), stats_(stats), files_(files), journal_(journal), random_(random) {}

// The pointer leads into the catalogue itself and null means no match. With duplicate ids the
// first entry wins.
const Item* Items::GetItemById(const std::string& id) const {
    for (const Item& item : itemList_) {
        if (item.id == id) return &item;
    }
    return nullptr;
}

const Item* Items::GetItemByName(const std::string& name) const {
    for (const Item& item : itemList_) {
        if (item.name == name) return &item;
    }
    return nullptr;
}

std::vector<const Item*> Items::GetItemsByCategory(ItemType type) const {
    std::vector<const Item*> found;
    for (const Item& item : itemList_) {
        if (item.type == type) found.push_back(&item);
    }
    return found;
}

std::vector<const Item*> Items::GetItemList() const {
    std::vector<const Item*> all;
    all.reserve(itemList_.size());
    for (const Item& item : itemList_) all.push_back(&item);
    return all;
}

ItemRef Items::GetRandomItem(std::int32_t currentLvl) {
    if (itemList_.empty()) return nullptr;
    // A player of level 5 can get items up to minimum level 15. The sum is made in 64 bits so that
    // a very high level cannot overflow.
    const std::int64_t reach = static_cast<std::int64_t>(currentLvl) + kRandomItemLevelReach;
    const bool anyEligible = std::any_of(itemList_.begin(), itemList_.end(),
                                         [reach](const Item& item) { return item.min_lvl <= reach; });
    if (!anyEligible) {
        // A catalogue with nothing in reach would redraw forever; the easiest item stands in.
        auto lowest = std::min_element(itemList_.begin(), itemList_.end(),
                                       [](const Item& a, const Item& b) { return a.min_lvl < b.min_lvl; });
        return std::make_shared<Item>(*lowest);
    }
    // A draw out of reach is thrown away and repeated. The check above makes sure that at least
    // one entry can end the loop.
    while (true) {
        const Item& drawn = itemList_[static_cast<std::size_t>(
            random_.Range(0, static_cast<std::int32_t>(itemList_.size())))];
        // The caller gets a copy, so upgrading the item later leaves the catalogue entry alone.
        if (drawn.min_lvl <= reach) return std::make_shared<Item>(drawn);
    }
}

// Returns a position in the equipped list, or -1 when nothing of that type is worn. EquipItem
// relies on this to keep one item per type.
std::int32_t Items::GetEqItemByType(ItemType type) const {
    for (std::size_t i = 0; i < inventoryEquipped_.size(); ++i) {
        if (inventoryEquipped_[i]->type == type) return static_cast<std::int32_t>(i);
    }
    return -1;
}

std::int32_t Items::CountMaxUpgraded() const {
    auto maxed = [](const ItemRef& item) { return item->level == kMaxUpgradeLevel; };
    return static_cast<std::int32_t>(std::count_if(inventory_.begin(), inventory_.end(), maxed) +
                                     std::count_if(inventoryEquipped_.begin(), inventoryEquipped_.end(), maxed));
}

// Can fall below zero, as the list may hold more than maxSlots: 52 items give -2. Callers should
// test for <= 0, not == 0.
std::int32_t Items::EmptySlots() const { return maxSlots - static_cast<std::int32_t>(inventory_.size()); }

bool Items::CheckHaveItem(const std::string& name, std::int32_t level) const {
    return std::any_of(inventory_.begin(), inventory_.end(),
                       [&](const ItemRef& item) { return item->name == name && item->level == level; });
}

void Items::DeleteItemWithName(const std::string& name, std::int32_t level) {
    for (std::size_t i = 0; i < inventory_.size(); ++i) {
        if (inventory_[i]->name == name && inventory_[i]->level == level) {
            // Only the first match goes, so twins of the same name and level stay. Without a match
            // nothing is saved.
            RemoveItem(static_cast<std::int32_t>(i));
            return;
        }
    }
}

// The list shares the caller's object instead of copying it. The item must not be null, because
// the searches and Copy dereference every entry.
void Items::AddItem(ItemRef item) {
    inventory_.push_back(std::move(item));
    SaveInventory();
}

// The index counts in the catalogue, not in the backpack. Neither gold nor free room is checked
// here; the caller does that and opens the unit that stores the price with the item.
void Items::BuyItem(std::int32_t index) {
    if (index < 0 || index >= static_cast<std::int32_t>(itemList_.size())) return;
    inventory_.push_back(std::make_shared<Item>(GetItem(index)));
    SaveInventory();
}

void Items::RemoveItem(std::int32_t index) {
    EraseAt(inventory_, index);
    SaveInventory();
}

void Items::RemoveItemEq(std::int32_t index) {
    EraseAt(inventoryEquipped_, index);
    SaveEquippedInventory();
}

void Items::InsertItem(std::int32_t index, ItemRef item) {
    InsertAt(inventory_, index, std::move(item));
    SaveInventory();
}

void Items::InsertItemEq(std::int32_t index, ItemRef item) {
    InsertAt(inventoryEquipped_, index, std::move(item));
    SaveEquippedInventory();
}

// Only takes the item out. Gold is not touched, so a caller that pays for it needs one save unit
// around both steps.
void Items::SellItem(std::int32_t index) { RemoveItem(index); }

// The values are the item's new totals, not amounts to add.
void Items::Upgrade(Item& item, std::int32_t level, std::int32_t attack, std::int32_t deff, std::int64_t price) {
    item.level = level;
    item.attack = attack;
    item.deff = deff;
    item.price = price;
}

void Items::UpgradeItem(std::int32_t index, std::int32_t level, std::int32_t attack, std::int32_t deff,
                        std::int64_t price) {
    ItemRef item = At(inventory_, index);
    // A stale index ends here, before anything is saved or reported as an upgrade.
    if (!item) return;
    Upgrade(*item, level, attack, deff, price);
    SaveInventory();
    stats_.PlayGamesUpgradeAchievement();
}

void Items::UpgradeItemEq(std::int32_t index, std::int32_t level, std::int32_t attack, std::int32_t deff,
                          std::int64_t price) {
    ItemRef item = At(inventoryEquipped_, index);
    if (!item) return;
    Upgrade(*item, level, attack, deff, price);
    SaveEquippedInventory();
    stats_.PlayGamesUpgradeAchievement();
}

// Wearing an item swaps it with the worn one of its type. With backpack A, B, C and S worn,
// equipping B at index 1 leaves A, S, C, and B goes to the end of the equipped list.
void Items::EquipItem(std::int32_t index) {
    ItemRef chosen = At(inventory_, index);
    if (!chosen) return;
    const std::int32_t slot = GetEqItemByType(chosen->type);
    if (slot == -1) {
        inventoryEquipped_.push_back(chosen);
        EraseAt(inventory_, index);
    } else {
        // Holds the old item alive while it is in neither list.
        ItemRef old = inventoryEquipped_[static_cast<std::size_t>(slot)];
        EraseAt(inventoryEquipped_, slot);
        inventoryEquipped_.push_back(chosen);
        // Erasing before inserting at the same index puts the old item exactly where the chosen
        // one was.
        EraseAt(inventory_, index);
        InsertAt(inventory_, index, old);
    }
    SaveMove();
}

void Items::UnequipItem(std::int32_t index) {
    ItemRef item = At(inventoryEquipped_, index);
    if (!item) return;
    inventory_.push_back(std::move(item));
    EraseAt(inventoryEquipped_, index);
    SaveMove();
}

void Items::SaveMove() {
    // One unit for both lists and the new stats: if only one file were stored, the moved item
    // would be lost or exist twice.
    const SaveUnit unit(journal_);
    Stage(inventory_, kBackpackFile);
    Stage(inventoryEquipped_, kEquippedFile);
    RefreshCurrentStats();
}

// A move journal of an earlier version of the game.
void Items::FinishInterruptedMove() {
    if (!files_.Exists(kMoveJournalFile)) return;
    const auto text = files_.Read(kMoveJournalFile);
    auto journal = text ? ParseJson(*text) : std::nullopt;
    const bool complete = journal && journal->is_object() && (*journal)["backpack"].is_string() &&
                          (*journal)["equipped"].is_string();
    if (complete) {
        const std::string backpack = (*journal)["backpack"];
        const std::string equipped = (*journal)["equipped"];
        // Only a journal whose both lists read back may replace the files.
        if (ParseScrambled(backpack) && ParseScrambled(equipped) &&
            !(files_.Write(kBackpackFile, backpack) && files_.Write(kEquippedFile, equipped))) {
            // The journal stays in place when the files could not both be written, so the next
            // start tries again. One that is damaged or incomplete falls through and is deleted,
            // leaving both files as they were.
            return;
        }
    }
    (void)files_.Delete(kMoveJournalFile);
}

// Sums from zero over the equipped list, so repeated calls give the same result. Adding as
// unsigned makes an overflow wrap, 2147483647 + 1 to -2147483648, where signed addition would be
// undefined.
void Items::RefreshCurrentStats() {
    std::int32_t attack = 0;
    std::int32_t deff = 0;
    for (const ItemRef& item : inventoryEquipped_) {
        attack = static_cast<std::int32_t>(static_cast<std::uint32_t>(attack) + static_cast<std::uint32_t>(item->attack));
        deff = static_cast<std::int32_t>(static_cast<std::uint32_t>(deff) + static_cast<std::uint32_t>(item->deff));
    }
    stats_.SetAttack(attack);
    stats_.SetDefence(deff);
}

void Items::Save(const std::vector<ItemRef>& list, const char* file) {
    const SaveUnit unit(journal_);
    Stage(list, file);
}

void Items::Stage(const std::vector<ItemRef>& list, const char* file) {
    // Joining makes UnitEnded reach this object.
    journal_.Join(*this);
    // The text is made from the list as it stands now, so a change later in the same unit has to
    // be staged again.
    journal_.StageFile(file, EncryptorDecryptor::Encrypt(InventoryToJson(list)));
}

// Both lists are handled whichever was staged. If an upgrade from +3 to +4 is refused, the live
// item already says +4 but the stored copy still says +3, and that copy comes back.
void Items::UnitEnded(bool applied) {
    if (applied) {
        storedInventory_ = Copy(inventory_);
        storedEquipped_ = Copy(inventoryEquipped_);
        return;
    }
    inventory_ = Copy(storedInventory_);
    inventoryEquipped_ = Copy(storedEquipped_);
}

void Items::SaveInventory() { Save(inventory_, kBackpackFile); }
void Items::SaveEquippedInventory() { Save(inventoryEquipped_, kEquippedFile); }

std::optional<std::vector<ItemRef>> Items::ParseScrambled(const std::string& scrambled) {
    auto json = EncryptorDecryptor::Decrypt(scrambled);
    if (!json) return std::nullopt;
    return InventoryFromJson(*json);
}

void Items::Load(std::vector<ItemRef>& list, const char* file) {
    // A missing file is no damage: the list stays as it is and nothing is set aside. A file that
    // exists but cannot be read is treated like one that does not parse.
    if (!files_.Exists(file)) return;
    auto content = files_.Read(file);
    auto parsed = content ? ParseScrambled(*content) : std::nullopt;
    if (!parsed) {
        // Keep the damaged file where the next save cannot overwrite it.
        if (auto aside = files_.SetAside(file)) setAside_.push_back(std::move(*aside));
        return;
    }
    list = std::move(*parsed);
}

void Items::LoadInventory() {
    // Has to come first, since it may replace the file loaded next.
    FinishInterruptedMove();
    Load(inventory_, kBackpackFile);
    // This is the state a failed unit returns to; without it the first refused save would empty
    // the backpack.
    storedInventory_ = Copy(inventory_);
}

void Items::LoadEquippedInventory() {
    Load(inventoryEquipped_, kEquippedFile);
    storedEquipped_ = Copy(inventoryEquipped_);
    // A move cut short may have stored the lists without their attack and defence.
    RefreshCurrentStats();
}

// Gives the file's text, not the live list. When the file cannot be read, the result is an
// encrypted empty list instead of an empty string.
std::string Items::LoadToString(const char* file) const {
    if (auto content = files_.Read(file)) return *content;
    return EncryptorDecryptor::Encrypt(InventoryToJson({}));
}

std::string Items::LoadInventoryToString() const { return LoadToString(kBackpackFile); }
std::string Items::LoadEquippedInventoryToString() const { return LoadToString(kEquippedFile); }

bool Items::LoadFromString(std::vector<ItemRef>& list, const char* file, const std::string& scrambled) {
    // Checked before anything is written: a damaged copy must not replace a good file.
    auto parsed = ParseScrambled(scrambled);
    if (!parsed) return false;
    return Place(list, file, std::move(*parsed), scrambled);
}

bool Items::Place(std::vector<ItemRef>& list, const char* file, std::vector<ItemRef> items,
                  const std::string& scrambled) {
    // Asked before the unit below opens, as its answer must tell whether a caller's unit was
    // already running.
    const bool alone = !journal_.InUnit();
    {
        const SaveUnit unit(journal_);
        list = std::move(items);
        journal_.Join(*this);
        // The text is stored as it came, without encrypting the list again. If the unit fails,
        // UnitEnded puts the old list back, so no undo is needed here.
        journal_.StageFile(file, scrambled);
        // Attack and defence follow the equipped items in the same unit.
        if (&list == &inventoryEquipped_) RefreshCurrentStats();
    }
    // The own unit has ended with the block above, so its outcome is known. Inside a caller's
    // unit, true only means that the list was staged.
    return !alone || journal_.LastUnitApplied();
}

bool Items::LoadInventoryFromString(const std::string& scrambled) {
    return LoadFromString(inventory_, kBackpackFile, scrambled);
}

bool Items::LoadEquippedInventoryFromString(const std::string& scrambled) {
    return LoadFromString(inventoryEquipped_, kEquippedFile, scrambled);
}

// Keeps the text next to its items, because Place needs both: the items for the list and the text
// for the file.
std::optional<Items::ParsedInventory> Items::Parse(const std::string& scrambled) {
    auto items = ParseScrambled(scrambled);
    if (!items) return std::nullopt;
    return ParsedInventory{scrambled, std::move(*items)};
}

bool Items::LoadInventoryFromParsed(const ParsedInventory& parsed) {
    return Place(inventory_, kBackpackFile, Copy(parsed.items), parsed.scrambled);
}

bool Items::LoadEquippedInventoryFromParsed(const ParsedInventory& parsed) {
    return Place(inventoryEquipped_, kEquippedFile, Copy(parsed.items), parsed.scrambled);
}
