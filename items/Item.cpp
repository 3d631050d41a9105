/*
 * Turns item lists into JSON and back. Writing goes from InventoryToJson through
 * InventoryItemsJson, and reading from InventoryFromJson through ItemFromJson to the typed
 * readers. Reading is strict: a missing key, a wrong type or an out-of-range number makes the
 * whole result empty, so callers get a full list or nothing.
 */
#include "items/Item.h"

#include <limits>

namespace {
// Parsed numbers without a minus sign are held as unsigned, so they are compared as unsigned
// first: 3000000000 exceeds the int32 limit of 2147483647 and fails instead of wrapping. On
// failure out is left untouched.
template <typename T>
bool ReadInteger(const Json& object, const char* key, T& out) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) return false;
    if (it->is_number_unsigned()) {
        auto value = it->get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return false;
        out = static_cast<T>(value);
        return true;
    }
    auto value = it->get<std::int64_t>();
    if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) return false;
    out = static_cast<T>(value);
    return true;
}

bool ReadString(const Json& object, const char* key, std::string& out) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}
}

Json InventoryItemsJson(const std::vector<ItemRef>& items) {
    Json list = Json::array();
    for (const ItemRef& item : items) {
        Json entry;
        entry["id"] = item->id;
        entry["name"] = item->name;
        // The enum's number is what gets stored, so reordering ItemType would change the meaning
        // of saved items.
        entry["type"] = static_cast<std::int32_t>(item->type);
        entry["sprite"] = item->sprite;
        entry["attack"] = item->attack;
        entry["deff"] = item->deff;
        entry["level"] = item->level;
        entry["price"] = item->price;
        entry["min_lvl"] = item->min_lvl;
        list.push_back(std::move(entry));
    }
    return list;
}

std::string InventoryToJson(const std::vector<ItemRef>& items) {
    Json root;
    root["inventory"] = InventoryItemsJson(items);
    // Invalid UTF-8 in a string is replaced, where the default handler would make dump throw.
    return root.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Item> ItemFromJson(const Json& json) {
    if (!json.is_object()) return std::nullopt;
    Item item;
    std::int32_t type = 0;
    if (!ReadString(json, "id", item.id) || !ReadString(json, "name", item.name) || !ReadInteger(json, "type", type) ||
        !ReadString(json, "sprite", item.sprite) || !ReadInteger(json, "attack", item.attack) ||
        !ReadInteger(json, "deff", item.deff) || !ReadInteger(json, "level", item.level) ||
        !ReadInteger(json, "price", item.price) || !ReadInteger(json, "min_lvl", item.min_lvl)) {
        return std::nullopt;
    }
    // Valid types run from 0 to 8, so 9 is refused here, before the cast.
    if (type < 0 || type >= kItemTypeCount) return std::nullopt;
    item.type = static_cast<ItemType>(type);
    return item;
}

std::optional<std::vector<ItemRef>> InventoryFromJson(std::string_view text) {
    auto root = ParseJson(text);
    if (!root || !root->is_object()) return std::nullopt;
    auto list = root->find("inventory");
    if (list == root->end() || !list->is_array()) return std::nullopt;
    std::vector<ItemRef> items;
    for (const Json& entry : *list) {
        auto item = ItemFromJson(entry);
        // One bad entry discards the items already read. An empty array is valid and gives an
        // empty list.
        if (!item) return std::nullopt;
        items.push_back(std::make_shared<Item>(std::move(*item)));
    }
    return items;
}
