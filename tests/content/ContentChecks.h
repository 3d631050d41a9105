#pragma once
// Checks on a content folder. Each returns the problems it found, one line
// each, naming the file or the entry, so a test can show them all at once and
// a damaged copy can show that the check notices the damage.
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "combat/MonsterPortraits.h"
#include "combat/Monsters.h"
#include "core/ExperienceController.h"
#include "core/StatsController.h"
#include "host/common/ContentDirectory.h"
#include "items/EquippedController.h"
#include "items/Item.h"
#include "items/Items.h"
#include "items/UpgradeOffer.h"
#include "platform/Json.h"
#include "platform/PhraseFormat.h"
#include "platform/SoundEffects.h"
#include "ui/LanguageDropdown.h"

namespace content_checks {

using Problems = std::vector<std::string>;

// Every key the game's components look up, with how many places it fills in.
struct PhraseKey {
    const char* key;
    int places;
};
inline constexpr PhraseKey kGamePhraseKeys[] = {
    {"LEVEL_5", 0},
    {"LEVEL_25", 0},
    {"LEVEL_100", 0},
    {"LEVEL_250", 0},
    {"LEVEL_500", 0},
    {"LEVEL_999", 0},
    {"LEVEL_1337", 0},
    {"LEVEL_2000", 0},
    {"LEVEL_3000", 0},
    {"DAILY_REWARD", 3},
    {"YOU_FIGHT", 1},
    {"BATTLE_BUFFS", 3},
    {"YOU_DEAL", 1},
    {"MONSTER_DEAL", 1},
    {"WIN_FIGHT", 2},
    {"LOSE_FIGHT", 2},
    {"DRAW_FIGHT", 1},
    {"AUTO_FIGHT_ENABLED", 2},
    {"ITEM_MAXED", 0},
    {"ITEM_UPGRADE", 9},
    {"UPGRADE", 0},
    {"DONT_HAVE_ENOUGH_GOLD", 0},
    {"BLACKSMITH_SUCCESS", 2},
    {"ITEM_RESCUED", 0},
    {"ITEM_NOT_RESCUED", 0},
    {"ITEM_INFO", 5},
    {"EQUIP", 0},
    {"ITEM_INFO_UNEQUIP", 5},
    {"UNEQUIP", 0},
    {"ITEM_SELL", 7},
    {"SELL", 0},
    {"LEVEL_TOO_LOW", 0},
    {"BACKPACK_FULL", 0},
    {"EQ_STATS", 2},
    {"BUY", 0},
    {"RUINS_LOWENERGY", 0},
    {"RUINS_DEATH", 0},
    {"RUINS_FULLBP", 0},
    {"RUINS_GHOST", 1},
    {"RUINS_DROP", 2},
    {"TASK_INFO", 8},
    {"COMPLETED_TASKS", 0},
    {"TASK_END", 1},
    {"TASK_NOT_END", 0},
    {"SHAMAN_RECOVER_GOLD", 1},
    {"SHAMAN_RECOVER_ENERGY", 1},
    {"HEALED", 0},
    {"HEALED_LOWENERGY", 0},
    {"LEVEL", 0},
    {"ENERGY", 0},
    {"GOLD", 0},
    {"INFO_MENU", 11},
    {"GOOGLEPLAY_LOGIN_FAILED", 0},
    {"CLOUD_SAVE_SYNCED", 0},
    {"CLOUD_SAVE_NOTFOUND", 0},
    {"DATALOAD_FAILED", 0},
    {"CLOUD_RESTORE_NO_BETTER", 0},
    {"CLOUD_SAVE_FOUND", 2},
    {"YES", 0},
    {"CLOUD_SAVE_RESTORED", 0},
    {"BACKUP_DETAILS", 2},
    {"BACKUP_RESTORE_CONFIRM", 3},
    {"SAVE_EXPORTED", 1},
    {"SAVE_EXPORT_FAILED", 1},
    {"SAVE_FILE_NOT_READ", 1},
    {"SAVE_FILE_BAD_VALUE", 1},
    {"ACCOUNT_SIGNED_IN", 1},
    {"CLOUD_COPY_DETAILS", 5},
    {"BACKUP_RESTORED", 0},
    {"BACKUPS_NONE", 0},
    {"SAVE_IMPORTED", 0},
    {"SAVE_FILE_FOREIGN", 0},
    {"SAVE_FILE_NEWER", 0},
    {"SAVE_FILE_DAMAGED", 0},
    {"SAVE_BACKUP_FAILED", 0},
    {"SAVE_NOT_STORED", 0},
    {"ACCOUNT_SIGNED_OUT", 0},
    {"MONSTER_ROW_LEVEL", 1},
    {"MONSTER_ROW_HP", 1},
    {"MONSTER_ROW_ATTACK", 1},
    {"MONSTER_ROW_DEFENCE", 1},
    {"VERSUS_LEVEL", 2},
    {"BAR_HP", 0},
    {"NOT_ENOUGH_ENERGY", 0},
    {"SIGN_IN_RETRYING", 0},
    {"SHOP_ITEM_INFO", 6},
    {"CLOUD_OPEN_ERROR", 1},
    {"CLOUD_LOAD_ERROR", 1},
    {"CLOUD_SAVE_ERROR", 1},
    {"SETTINGS_MUSIC", 0},
    {"SETTINGS_EFFECTS", 0},
    {"SETTINGS_TEXT_SIZE", 0},
    {"SETTINGS_REDUCE_MOTION", 0},
    {"REWARD_EXP", 1},
    {"DANGER_EASY", 0},
    {"DANGER_FAIR", 0},
    {"DANGER_RISKY", 0},
    {"DANGER_DEADLY", 0},
    {"MONSTER_NEAREST", 0},
};

// Names other components find in the catalogues: the task defaults and the achievement's set.
inline const std::vector<std::string> kRequiredMonsters = {"Rat"};
inline const std::vector<std::string> kRequiredItems = {
    "Short sword",    "Ghastly Axe",  "Ghastly shield", "Ghastly helmet", "Ghastly armor",
    "Ghastly gloves", "Ghastly legs", "Ghastly boots",  "Ghastly relic",  "Ghastly ring"};

inline constexpr std::size_t kMinimumMonsters = 200;
inline constexpr std::size_t kMonstersPerWindow = 3;
inline constexpr std::size_t kMinimumTiersPerType = 12;
// The random find's reach at level 1.
inline constexpr std::int32_t kFirstFindLevel = 1 + Items::kRandomItemLevelReach;
// "About 3000": the top tier of every slot sits near the level cap.
inline constexpr std::int32_t kTopTierLevel = 2500;
inline constexpr const char* kPictureFolder = "pictures/eq/";
inline constexpr const char* kPictureExtension = ".svg";
inline constexpr const char* kMusicFolder = "music/";
inline constexpr const char* kMusicExtension = ".ogg";

inline std::string PhrasePath(const std::string& language) { return "phrases/" + language + ".json"; }

inline Json ReadJsonFile(const std::string& dir, const std::string& path, Problems& problems) {
    auto text = ContentDirectoryReader(dir)(path);
    auto json = text ? ParseJson(*text) : std::nullopt;
    if (!json || !json->is_object()) {
        problems.push_back(path + ": missing or not a JSON object");
        return Json::object();
    }
    return *json;
}

inline Json ListIn(const Json& document, const char* key) {
    auto it = document.find(key);
    return it != document.end() && it->is_array() ? *it : Json::array();
}

// ---- phrases

inline std::set<int> Places(const std::string& text) {
    static const std::regex place(R"(\{(\d+)(:[^{}]*)?\})");
    std::set<int> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), place); it != std::sregex_iterator(); ++it) {
        found.insert(std::stoi((*it)[1].str()));
    }
    return found;
}

inline std::map<std::string, std::string> PhraseTexts(const std::string& dir, const std::string& language,
                                                      Problems& problems) {
    const Json document = ReadJsonFile(dir, PhrasePath(language), problems);
    std::map<std::string, std::string> texts;
    auto phrases = document.find("phrases");
    if (phrases == document.end() || !phrases->is_object()) return texts;
    for (const auto& [key, value] : phrases->items()) {
        texts[key] = value.is_string() ? value.get<std::string>() : std::string{};
    }
    return texts;
}

inline std::string PlaceMark(int place) { return "<#" + std::to_string(place) + "#>"; }

// The text must take the game's arguments: every place it shows filled, none raw.
inline bool FormatsWith(const std::string& text, int arguments) {
    std::vector<PhraseArgument> values;
    for (int i = 0; i < arguments; ++i) values.emplace_back(PlaceMark(i));
    const std::string formatted = FormatPhrase(text, values);
    for (int place : Places(text)) {
        if (formatted.find(PlaceMark(place)) == std::string::npos) return false;
    }
    return true;
}

// As many arguments as the highest place asks for.
inline int ArgumentsFor(const std::string& text) {
    const std::set<int> places = Places(text);
    return places.empty() ? 0 : *places.rbegin() + 1;
}

inline std::set<int> FirstPlaces(int count) {
    std::set<int> places;
    for (int i = 0; i < count; ++i) places.insert(i);
    return places;
}

inline Problems EnglishPhraseProblems(const std::string& dir) {
    Problems problems;
    const auto english = PhraseTexts(dir, "English", problems);
    for (const PhraseKey& entry : kGamePhraseKeys) {
        auto it = english.find(entry.key);
        if (it == english.end() || it->second.empty()) {
            problems.push_back(PhrasePath("English") + ": no text for " + entry.key);
        } else if (Places(it->second) != FirstPlaces(entry.places) || !FormatsWith(it->second, entry.places)) {
            problems.push_back(PhrasePath("English") + ": " + entry.key + " must use {0}.. {" +
                               std::to_string(entry.places - 1) + "} exactly");
        }
    }
    return problems;
}

inline Problems TranslationProblems(const std::string& dir) {
    Problems problems;
    const auto english = PhraseTexts(dir, "English", problems);
    for (const char* language : LanguageDropdown::kLanguages) {
        const std::string path = PhrasePath(language);
        const auto texts = PhraseTexts(dir, language, problems);
        for (const auto& [key, text] : english) {
            auto it = texts.find(key);
            if (it == texts.end() || it->second.empty()) {
                problems.push_back(path + ": no text for " + key);
            } else if (Places(it->second) != Places(text) || !FormatsWith(it->second, ArgumentsFor(text))) {
                problems.push_back(path + ": " + key + " has other places than in English");
            }
        }
        for (const auto& [key, text] : texts) {
            if (!english.count(key)) problems.push_back(path + ": " + key + " is not an English key");
        }
    }
    return problems;
}

// ---- display names

inline std::string EntryName(const Json& entry) {
    auto name = entry.find("name");
    return name != entry.end() && name->is_string() ? name->get<std::string>() : std::string{};
}

inline std::string NamesPath(const std::string& language) { return "names/" + language + ".json"; }

inline void CheckNamed(const Json& table, const Json& catalogue, const std::string& what, const std::string& path,
                       Problems& problems) {
    for (const Json& entry : catalogue) {
        const std::string stored = EntryName(entry);
        auto it = table.is_object() ? table.find(stored) : table.end();
        if (it == table.end() || !it->is_string() || it->get<std::string>().empty()) {
            problems.push_back(path + ": no name for the " + what + " " + stored);
        }
    }
}

// Every language but the stored names' own shows a name of its own for every monster and item.
inline Problems DisplayNameProblems(const std::string& dir) {
    Problems problems;
    const Json monsters = ListIn(ReadJsonFile(dir, "monsters.json", problems), "monsters");
    const Json items = ListIn(ReadJsonFile(dir, "items.json", problems), "items");
    for (const char* language : LanguageDropdown::kLanguages) {
        if (std::string(language) == LanguageDropdown::kStoredNamesLanguage) continue;
        const std::string path = NamesPath(language);
        const Json document = ReadJsonFile(dir, path, problems);
        CheckNamed(document.value("monsters", Json::object()), monsters, "monster", path, problems);
        CheckNamed(document.value("items", Json::object()), items, "item", path, problems);
    }
    return problems;
}

// ---- catalogue values, read raw so a value beyond its type cannot hide behind a cast

inline bool IntegerIn(const Json& object, const char* key, std::int64_t lowest, std::int64_t highest) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) return false;
    if (it->is_number_unsigned()) {
        const auto value = it->get<std::uint64_t>();
        return value <= static_cast<std::uint64_t>(highest) &&
               (lowest <= 0 || value >= static_cast<std::uint64_t>(lowest));
    }
    const auto value = it->get<std::int64_t>();
    return value >= lowest && value <= highest;
}

inline constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
inline constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();

struct FieldRange {
    const char* key;
    std::int64_t lowest;
    std::int64_t highest;
};
inline constexpr FieldRange kMonsterFields[] = {{"level", 1, ExperienceController::kMaximumLevel},
                                                {"hp", 1, kInt64Max},
                                                {"attack", 0, kInt32Max},
                                                {"deff", 0, kInt32Max},
                                                {"exp", 0, kInt32Max},
                                                {"gold", 0, kInt32Max}};
inline constexpr FieldRange kItemFields[] = {
    {"type", 0, kItemTypeCount - 1}, {"attack", 0, kInt32Max},
    {"deff", 0, kInt32Max},          {"level", 0, UpgradeOffer::kMaxUpgrade},
    {"price", 1, kInt64Max},         {"min_lvl", 1, ExperienceController::kMaximumLevel}};

template <std::size_t N>
void CheckFields(const Json& entry, const std::string& tag, const FieldRange (&fields)[N], Problems& problems) {
    for (const FieldRange& field : fields) {
        if (!IntegerIn(entry, field.key, field.lowest, field.highest)) {
            problems.push_back(tag + ": " + field.key + " is not a whole number in " + std::to_string(field.lowest) +
                               ".." + std::to_string(field.highest));
        }
    }
}

inline Problems CatalogueValueProblems(const std::string& dir) {
    Problems problems;
    const Json monsters = ListIn(ReadJsonFile(dir, "monsters.json", problems), "monsters");
    for (std::size_t i = 0; i < monsters.size(); ++i) {
        CheckFields(monsters[i], "monsters.json: monster " + std::to_string(i) + " " + EntryName(monsters[i]),
                    kMonsterFields, problems);
    }
    const Json items = ListIn(ReadJsonFile(dir, "items.json", problems), "items");
    for (std::size_t i = 0; i < items.size(); ++i) {
        CheckFields(items[i], "items.json: item " + std::to_string(i) + " " + EntryName(items[i]), kItemFields,
                    problems);
    }
    return problems;
}

// The entry taken to +100 at the blacksmith, or none when a value wraps on the way.
inline std::optional<Item> FullyUpgraded(const Item& entry) {
    auto item = std::make_shared<Item>(entry);
    while (!UpgradeOffer::IsMaxed(*item)) {
        UpgradeOffer offer = UpgradeOffer::For(0, item);
        item->level = offer.upgradedLevel;
        item->attack = offer.upgradedAttack;
        item->deff = offer.upgradedDeff;
        item->price = offer.upgradedPrice;
        if (item->attack < 0 || item->deff < 0 || item->price <= 0) return std::nullopt;
    }
    return *item;
}

// An item taken to +100 at the blacksmith must still fit the player's int32 attack and defence.
inline Problems UpgradeReachProblems(const ItemList& items) {
    Problems problems;
    for (const Item& entry : items) {
        if (!FullyUpgraded(entry)) problems.push_back("items.json: " + entry.name + " overflows before +100");
    }
    return problems;
}

// The strongest +100 item of every slot worn together at the top level must not wrap the equipped sums.
inline Problems EquippedSumProblems(const ItemList& items) {
    std::int64_t bestAttack[kItemTypeCount] = {};
    std::int64_t bestDeff[kItemTypeCount] = {};
    for (const Item& entry : items) {
        const auto full = FullyUpgraded(entry);
        if (!full) continue;
        const auto slot = static_cast<std::size_t>(entry.type);
        bestAttack[slot] = std::max<std::int64_t>(bestAttack[slot], full->attack);
        bestDeff[slot] = std::max<std::int64_t>(bestDeff[slot], full->deff);
    }
    std::int64_t attack = static_cast<std::int64_t>(StatsController::kAttackPerLevel) * ExperienceController::kMaximumLevel;
    std::int64_t deff = 0;
    for (int slot = 0; slot < kItemTypeCount; ++slot) {
        attack += bestAttack[slot];
        deff += bestDeff[slot];
    }
    Problems problems;
    if (attack > kInt32Max) problems.push_back("items.json: the best +100 set with the level bonus has attack " +
                                               std::to_string(attack) + ", beyond int32");
    if (deff > kInt32Max)
        problems.push_back("items.json: the best +100 set has defence " + std::to_string(deff) + ", beyond int32");
    return problems;
}

// ---- catalogue rules

inline std::pair<std::int32_t, std::int32_t> Window(std::int32_t level) {
    if (level <= Monsters::kLowLevelLimit) return {1, level + Monsters::kLowLevelReach};
    return {level - Monsters::kWindowBelow, level + Monsters::kWindowAbove};
}

inline Problems MonsterWindowProblems(const MonstersList& monsters) {
    Problems problems;
    if (monsters.size() < kMinimumMonsters) {
        problems.push_back("monsters.json: only " + std::to_string(monsters.size()) + " monsters");
    }
    for (std::int32_t level = 1; level <= ExperienceController::kMaximumLevel; ++level) {
        const auto [lowest, highest] = Window(level);
        const auto inside = std::count_if(monsters.begin(), monsters.end(),
                                          [low = lowest, high = highest](const Monster& m) {
                                              return m.level >= low && m.level <= high;
                                          });
        if (static_cast<std::size_t>(inside) < kMonstersPerWindow) {
            problems.push_back("monsters.json: level " + std::to_string(level) + " has " + std::to_string(inside) +
                               " monsters in " + std::to_string(lowest) + ".." + std::to_string(highest));
        }
    }
    return problems;
}

template <typename List>
Problems RepeatedNames(const List& list, const std::string& file) {
    Problems problems;
    std::set<std::string> seen;
    for (const auto& entry : list) {
        if (entry.name.empty())
            problems.push_back(file + ": an entry has no name");
        else if (!seen.insert(entry.name).second)
            problems.push_back(file + ": " + entry.name + " appears twice");
    }
    return problems;
}

template <typename List>
Problems MissingNames(const List& list, const std::vector<std::string>& required, const std::string& file) {
    Problems problems;
    for (const std::string& name : required) {
        if (std::none_of(list.begin(), list.end(), [&](const auto& entry) { return entry.name == name; })) {
            problems.push_back(file + ": needs an entry named \"" + name + "\"");
        }
    }
    return problems;
}

inline Problems ItemTierProblems(const ItemList& items) {
    Problems problems;
    for (int type = 0; type < kItemTypeCount; ++type) {
        std::vector<std::int32_t> levels;
        for (const Item& item : items) {
            if (static_cast<int>(item.type) == type) levels.push_back(item.min_lvl);
        }
        std::sort(levels.begin(), levels.end());
        const std::string tag = "items.json: type " + std::to_string(type);
        if (levels.size() < kMinimumTiersPerType) problems.push_back(tag + " has fewer than 12 items");
        if (levels.empty() || levels.front() > kFirstFindLevel) problems.push_back(tag + " has nothing for level 1");
        if (levels.empty() || levels.back() < kTopTierLevel) problems.push_back(tag + " stops short of the top levels");
    }
    return problems;
}

// Saves store an item's id and sprite, so every id a released catalogue had keeps its slot and its tier's first
// level (and with them its picture); a tier added later takes the next free number.
inline const std::vector<std::int32_t> kShippedTierLevels = {1, 8, 20, 40, 70, 100, 140, 180, 220, 300, 400, 500, 600, 800};
inline constexpr std::array<const char*, kItemTypeCount> kSlotIdNames = {
    "sword", "shield", "helmet", "armor", "gloves", "legs", "boots", "necklace", "ring"};

inline std::string TierItemId(int type, std::size_t number) {
    const std::string digits = std::to_string(number);
    return std::string(kSlotIdNames[static_cast<std::size_t>(type)]) + "_" + (number < 10 ? "0" : "") + digits;
}

inline Problems ShippedItemProblems(const ItemList& items) {
    Problems problems;
    for (int type = 0; type < kItemTypeCount; ++type) {
        for (std::size_t tier = 0; tier < kShippedTierLevels.size(); ++tier) {
            const std::string id = TierItemId(type, tier + 1);
            const auto item = std::find_if(items.begin(), items.end(), [&](const Item& i) { return i.id == id; });
            if (item == items.end()) {
                problems.push_back("items.json: the released item " + id + " is missing");
            } else if (static_cast<int>(item->type) != type || item->min_lvl != kShippedTierLevels[tier] ||
                       item->sprite != id) {
                problems.push_back("items.json: " + id + " is no longer the type " + std::to_string(type) +
                                   " item of level " + std::to_string(kShippedTierLevels[tier]) +
                                   " with its own picture");
            }
        }
    }
    return problems;
}

// ---- files the catalogues and the configuration name

inline bool FileExists(const std::string& dir, const std::string& path) {
    return std::filesystem::is_regular_file(std::filesystem::path(dir) / path);
}

inline Problems PictureProblems(const std::string& dir, const ItemList& items) {
    Problems problems;
    std::vector<std::string> sprites(EquippedController::kPlaceholders.begin(),
                                     EquippedController::kPlaceholders.end());
    for (const Item& item : items) sprites.push_back(item.sprite);
    for (const std::string& sprite : sprites) {
        const std::string path = kPictureFolder + sprite + kPictureExtension;
        if (!FileExists(dir, path)) problems.push_back(path + ": missing picture");
    }
    return problems;
}

inline Problems MusicProblems(const std::string& dir, const std::vector<std::string>& tracks) {
    Problems problems;
    for (const std::string& track : tracks) {
        const std::string path = kMusicFolder + track + kMusicExtension;
        if (!FileExists(dir, path)) problems.push_back(path + ": missing track");
    }
    return problems;
}

// Every monster's portrait, as the list and the fight screen ask for it.
inline Problems MonsterPictureProblems(const std::string& dir, const MonstersList& monsters) {
    Problems problems;
    const MonsterPortraits portraits(monsters);
    for (std::size_t i = 0; i < monsters.size(); ++i) {
        std::string sprite = portraits.SpriteOf(static_cast<std::int32_t>(i));
        sprite.replace(0, std::string("Sprites/").size(), "pictures/");
        const std::string path = sprite + kPictureExtension;
        if (!FileExists(dir, path)) problems.push_back(path + ": missing picture of " + monsters[i].name);
    }
    return problems;
}

inline constexpr const char* kSoundFolder = "sounds/";
// An effect is heard over the action, not beside it.
inline constexpr std::size_t kLongestEffectBytes = 48 * 1024;

// Every effect of the game as an Ogg Vorbis file of its own, short enough to keep up with taps.
inline Problems SoundProblems(const std::string& dir) {
    Problems problems;
    for (std::string_view name : kSoundEffectNames) {
        const std::string path = kSoundFolder + std::string(name) + kMusicExtension;
        const std::optional<std::string> bytes = ContentDirectoryReader(dir)(path);
        if (!bytes) {
            problems.push_back(path + ": missing sound effect");
        } else if (bytes->rfind("OggS", 0) != 0 || bytes->find("vorbis") == std::string::npos) {
            problems.push_back(path + ": not Ogg Vorbis");
        } else if (bytes->size() > kLongestEffectBytes) {
            problems.push_back(path + ": too long for a sound effect");
        }
    }
    return problems;
}

}  // namespace content_checks
