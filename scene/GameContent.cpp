/*
 * Turns the content files into one GameContent, reading them through a function supplied by the
 * caller. Each loader parses its file, checks the shape, types and bounds of what it found, and
 * appends to the shared result; the first problem fills the error text and stops the load.
 * LoadGameContent runs the loaders in turn and returns either complete content or the error.
 * Display names can be left out there and loaded later by LoadDisplayNames, through the same
 * helper.
 */
#include "scene/GameContent.h"

#include <limits>
#include <type_traits>

#include "core/ExperienceController.h"
#include "items/Items.h"
#include "ui/LanguageDropdown.h"

namespace {
// Doubles as a marker: a field with this highest value is open-ended, and its message leaves the
// upper end blank.
constexpr std::int64_t kNoUpperBound = std::numeric_limits<std::int64_t>::max();

// A content value with the bounds the game's arithmetic relies on.
struct Bounded {
    const char* field;
    // Held as 64 bits so that fields of different integer types can share one table.
    std::int64_t value;
    std::int64_t lowest;
    std::int64_t highest;
};

// "level 2147483647 is outside 0..100" for the first value out of its bounds; nothing when all fit.
std::optional<std::string> OutOfBounds(std::initializer_list<Bounded> values) {
    // Both ends are allowed values. An hp of 0 with a lowest of 1 and no upper bound gives "hp 0
    // is outside 1..".
    for (const Bounded& b : values) {
        if (b.value >= b.lowest && b.value <= b.highest) continue;
        return std::string(b.field) + " " + std::to_string(b.value) + " is outside " + std::to_string(b.lowest) +
               ".." + (b.highest == kNoUpperBound ? std::string() : std::to_string(b.highest));
    }
    return std::nullopt;
}

// A monster needs at least level 1 and 1 hp, while its attack, defence and rewards may be 0. The
// level may not pass the player's own maximum.
std::optional<std::string> OutOfBounds(const Monster& m) {
    constexpr std::int64_t kMaxLevel = ExperienceController::kMaximumLevel;
    return OutOfBounds({{"level", m.level, 1, kMaxLevel},
                        {"hp", m.hp, 1, kNoUpperBound},
                        {"attack", m.attack, 0, kNoUpperBound},
                        {"deff", m.deff, 0, kNoUpperBound},
                        {"exp", m.exp, 0, kNoUpperBound},
                        {"gold", m.gold, 0, kNoUpperBound}});
}

// An item's level is its upgrade level, so it starts at 0 and stops at the upgrade limit; min_lvl
// is a character level and starts at 1.
std::optional<std::string> OutOfBounds(const Item& item) {
    constexpr std::int64_t kMaxLevel = ExperienceController::kMaximumLevel;
    return OutOfBounds({{"level", item.level, 0, Items::kMaxUpgradeLevel},
                        {"min_lvl", item.min_lvl, 1, kMaxLevel},
                        {"attack", item.attack, 0, kNoUpperBound},
                        {"deff", item.deff, 0, kNoUpperBound},
                        {"price", item.price, 0, kNoUpperBound}});
}

// The index counts from 0, as in the list: the first monster, if called Rat, reads "monsters.json:
// monster 0 (Rat)".
std::string EntryName(const std::string& path, const char* kind, std::size_t index, const std::string& name) {
    return path + ": " + kind + " " + std::to_string(index) + " (" + name + ")";
}

// Sets the error whenever it returns nothing, so callers can simply return false. An accepted
// result is an object, which lets them search it by key at once.
std::optional<Json> ReadJson(const ContentReader& read, const std::string& path, std::string& error) {
    auto text = read(path);
    if (!text) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    auto json = ParseJson(*text);
    if (!json || !json->is_object()) {
        error = path + ": not a JSON object";
        return std::nullopt;
    }
    return json;
}

// Whole numbers only, and only those the field can hold: a cast would wrap a damaged value silently.
template <typename T>
bool GetInteger(const Json& value, T& out) {
    // A number written with a fraction or exponent is refused even when its value is whole, so 5.0
    // does not pass for 5.
    if (!value.is_number_integer()) return false;
    // The parser holds non-negative numbers as unsigned. They are compared as unsigned because one
    // above the signed 64-bit maximum would turn negative if read as int64. For a 32-bit signed
    // field, 2147483647 passes and 2147483648 is refused.
    if (value.is_number_unsigned()) {
        const auto whole = value.get<std::uint64_t>();
        if (whole > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return false;
        out = static_cast<T>(whole);
        return true;
    }
    const auto whole = value.get<std::int64_t>();
    // Parsed negative numbers arrive here, so the lower limit is the one that matters for them.
    if (whole < std::numeric_limits<T>::min() || whole > std::numeric_limits<T>::max()) return false;
    out = static_cast<T>(whole);
    return true;
}

// Reports a missing key and an unusable value alike as false, and callers word the error for both.
// Integers take the range-checked path, because the library's own conversion does not check that
// the value fits.
template <typename T>
bool Get(const Json& object, const char* key, T& out) {
    auto it = object.find(key);
    if (it == object.end()) return false;
    if constexpr (std::is_integral_v<T>) {
        return GetInteger(*it, out);
    } else {
        // The library throws when the value has another type, such as a number where a text is
        // expected. Catching it here keeps the loaders to plain true or false.
        try {
            out = it->get<T>();
            return true;
        } catch (const Json::exception&) {
            return false;
        }
    }
}

bool LoadMonsters(const ContentReader& read, GameContent& content, std::string& error) {
    const std::string path = "monsters.json";
    auto json = ReadJson(read, path, error);
    if (!json) return false;
    auto list = json->find("monsters");
    // An empty list is refused too, so content that loads has at least one monster.
    if (list == json->end() || !list->is_array() || list->empty()) {
        error = path + ": \"monsters\" must be a non-empty list";
        return false;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& entry = (*list)[i];
        Monster m;
        // The object check stands first, and the chain stops at the first failure, so an entry of
        // another type is never searched for fields.
        if (!entry.is_object() || !Get(entry, "name", m.name) || !Get(entry, "level", m.level) ||
            !Get(entry, "hp", m.hp) || !Get(entry, "attack", m.attack) || !Get(entry, "deff", m.deff) ||
            !Get(entry, "exp", m.exp) || !Get(entry, "gold", m.gold) || !Get(entry, "family", m.family)) {
            error = path + ": monster " + std::to_string(i) + " lacks a field or has one of the wrong type";
            return false;
        }
        if (!IsMonsterFamily(m.family)) {
            error = EntryName(path, "monster", i, m.name) + " has the unknown family \"" + m.family + "\"";
            return false;
        }
        // Checked after the fields are read, so the message can give the monster's name as well as
        // its index.
        if (auto problem = OutOfBounds(m)) {
            error = EntryName(path, "monster", i, m.name) + ": " + *problem;
            return false;
        }
        content.monsters.push_back(std::move(m));
    }
    return true;
}

bool LoadItems(const ContentReader& read, GameContent& content, std::string& error) {
    const std::string path = "items.json";
    auto json = ReadJson(read, path, error);
    if (!json) return false;
    auto list = json->find("items");
    if (list == json->end() || !list->is_array() || list->empty()) {
        error = path + ": \"items\" must be a non-empty list";
        return false;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        // ItemFromJson decides which fields an item needs; the bounds are a separate check below,
        // since a value can have the right type and still be out of range.
        auto item = ItemFromJson((*list)[i]);
        if (!item) {
            error = path + ": item " + std::to_string(i) + " lacks a field or has one of the wrong type";
            return false;
        }
        if (auto problem = OutOfBounds(*item)) {
            error = EntryName(path, "item", i, item->name) + ": " + *problem;
            return false;
        }
        content.items.push_back(std::move(*item));
    }
    return true;
}

bool LoadPhrases(const ContentReader& read, GameContent& content, std::string& error) {
    // The language list in the code decides which files are read, and each of them must load:
    // adding a language there without its phrase file makes the whole load fail. The results keep
    // the order of that list.
    for (const char* name : LanguageDropdown::kLanguages) {
        const std::string path = std::string("phrases/") + name + ".json";
        auto json = ReadJson(read, path, error);
        if (!json) return false;
        PhraseLanguage language;
        language.name = name;
        auto phrases = json->find("phrases");
        if (phrases == json->end() || !phrases->is_object()) {
            error = path + ": \"phrases\" must be an object";
            return false;
        }
        for (const auto& [key, value] : phrases->items()) {
            if (!value.is_string()) {
                error = path + ": phrase " + key + " is not a text";
                return false;
            }
            language.texts[key] = value.get<std::string>();
        }
        content.languages.push_back(std::move(language));
    }
    return true;
}

// Serves the monster and item sections alike. The keys are the stored names and the values what is
// shown for them. Names read before a faulty one stay in the map, so the caller must discard it on
// failure.
bool LoadNameSection(const Json& document, const char* section, const std::string& path,
                     std::map<std::string, std::string>& names, std::string& error) {
    auto list = document.find(section);
    if (list == document.end() || !list->is_object()) {
        error = path + ": \"" + section + "\" must be an object";
        return false;
    }
    for (const auto& [storedName, displayName] : list->items()) {
        if (!displayName.is_string()) {
            error = path + ": the name of " + storedName + " is not a text";
            return false;
        }
        names[storedName] = displayName.get<std::string>();
    }
    return true;
}

// English shows the stored names, so it has no table of its own.
bool LoadNamesOf(const ContentReader& read, std::vector<PhraseLanguage>& languages, std::string& error) {
    for (PhraseLanguage& language : languages) {
        if (language.name == LanguageDropdown::kStoredNamesLanguage) continue;
        const std::string path = "names/" + language.name + ".json";
        auto json = ReadJson(read, path, error);
        // The first test guards the others: without a parsed document the chain stops before it is
        // dereferenced, and the error ReadJson set is kept.
        if (!json || !LoadNameSection(*json, "monsters", path, language.monsterNames, error) ||
            !LoadNameSection(*json, "items", path, language.itemNames, error)) {
            return false;
        }
    }
    return true;
}

bool LoadConfig(const ContentReader& read, GameContent& content, std::string& error) {
    const std::string path = "config.json";
    auto json = ReadJson(read, path, error);
    if (!json) return false;
    auto services = json->find("services");
    auto links = json->find("links");
    // Links are checked to be an object here because their fields are read one by one below; the
    // shape of services is left to its conversion, which throws if it does not fit.
    if (services == json->end() || links == json->end() || !links->is_object() ||
        !Get(*json, "music", content.music) || !Get(*json, "defaultLanguage", content.defaultLanguage)) {
        error = path + ": needs \"services\", \"links\", \"music\" and \"defaultLanguage\"";
        return false;
    }
    try {
        content.ids = services->get<GPGSIds>();
    } catch (const Json::exception& e) {
        // The library's own message is added, since it tells what was wrong inside the section.
        error = path + ": services: " + e.what();
        return false;
    }
    OutboundLinks& l = content.links;
    // Each address must be present and be a text, but what it says is not checked, so an empty one
    // is accepted.
    if (!Get(*links, "game_playstore", l.gamePlayStore) || !Get(*links, "dev_playstore", l.devPlayStore) ||
        !Get(*links, "skarnwold", l.skarnwold) || !Get(*links, "discord", l.discord) ||
        !Get(*links, "terms_of_service", l.termsOfService) || !Get(*links, "privacy_policy", l.privacyPolicy)) {
        error = path + ": a link address is missing";
        return false;
    }
    // A missing list has been refused above; this catches one that is present but has no entries.
    if (content.music.empty()) {
        error = path + ": \"music\" needs at least one track";
        return false;
    }
    return true;
}
}

ContentResult LoadGameContent(const ContentReader& read, DisplayNames names) {
    GameContent content;
    std::string error;
    // The chain stops at the first failure, so the error belongs to the first file that did not
    // load. The display names have to come after the phrases, because LoadPhrases creates the
    // language entries they are put into.
    if (!LoadConfig(read, content, error) || !LoadMonsters(read, content, error) || !LoadItems(read, content, error) ||
        !LoadPhrases(read, content, error) ||
        (names == DisplayNames::WithTheRest && !LoadNamesOf(read, content.languages, error))) {
        // What was loaded before the failure is dropped with the local content, so a caller never
        // gets half a catalogue.
        return {std::nullopt, error};
    }
    return {std::move(content), {}};
}

DisplayNamesResult LoadDisplayNames(const ContentReader& read) {
    DisplayNamesResult result;
    // Starts from entries with a name and nothing else, as no phrases are loaded here. The
    // language that shows stored names stays in the result with empty tables.
    for (const char* name : LanguageDropdown::kLanguages) result.languages.push_back({name, {}, {}, {}});
    // All or nothing: a failure in one language also discards those already read, leaving an empty
    // list beside the error.
    if (!LoadNamesOf(read, result.languages, result.error)) result.languages.clear();
    return result;
}
