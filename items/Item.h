#pragma once
// An item: a catalogue entry, or an item the player owns (a copy of one).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Json.h"

enum class ItemType : std::int32_t { SWORD = 0, SHIELD, HELMET, ARMOR, GLOVES, LEGS, BOOTS, NECKLACE, RING };
inline constexpr int kItemTypeCount = 9;

struct Item {
    std::string id;
    std::string name;
    ItemType type = ItemType::SWORD;
    std::string sprite;
    std::int32_t attack = 0;
    std::int32_t deff = 0;
    std::int32_t level = 0;
    std::int64_t price = 0;
    std::int32_t min_lvl = 0;
};

// Owned items are shared: screens and the blacksmith keep them between taps.
using ItemRef = std::shared_ptr<Item>;
using ItemList = std::vector<Item>;

struct Inventory {
    std::vector<ItemRef> inventory;
};

// Compact JSON in the files' layout: {"inventory":[{...}]}.
std::string InventoryToJson(const std::vector<ItemRef>& items);
// The items alone, laid out as in InventoryToJson.
Json InventoryItemsJson(const std::vector<ItemRef>& items);
// Nothing when the text is not an inventory; keys are matched by name.
std::optional<std::vector<ItemRef>> InventoryFromJson(std::string_view text);
std::optional<Item> ItemFromJson(const Json& json);
