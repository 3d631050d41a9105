/*
 * Turns an archive into checksummed JSON text and reads such text back, refusing it at the first
 * thing that does not hold. Reading goes from the outside in: the envelope first, then the date,
 * reason and number, then each stored value against the rule table, and last the item lists. A
 * refusal carries its kind, sometimes the name at fault, and an empty archive, so nothing half
 * read reaches the caller. The same rule table is handed out to the code that captures and applies
 * saves.
 */
#include "online/SaveArchive.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "core/ExperienceController.h"
#include "core/StatsController.h"
#include "items/Items.h"
#include "ui/DisplaySettings.h"
#include "ui/SettingsController.h"
#include "platform/Clock.h"
#include "platform/Crypto.h"
#include "platform/Json.h"

namespace {
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kFlagMax = 1;
constexpr std::int64_t kLongestText = 200;
constexpr int kFileIndent = 1;
// Negative, so that ReadArchive's range check refuses a missing or malformed number without a test
// of its own.
constexpr std::int64_t kNoNumber = -1;

const char* const kGameMember = "game";
const char* const kVersionMember = "version";
const char* const kChecksumMember = "checksum";
const char* const kBodyMember = "body";

// Values the game itself can never write are a sign of a damaged or edited file.
const std::vector<StoredValueRule> kRules = {
    {"Level", StoredKind::Int32, 1, ExperienceController::kMaximumLevel, 0},
    {"Experience", StoredKind::Int64, 0, kInt64Max, 0},
    {"Health", StoredKind::Int64, 0, kInt64Max, 0},
    {"Energy", StoredKind::Int32, 0, StatsController::kMaxEnergy, 0},
    {"Gold", StoredKind::Int64, 0, kInt64Max, 0},
    {"Attack", StoredKind::Int32, kInt32Min, kInt32Max, 0},
    {"Defence", StoredKind::Int32, kInt32Min, kInt32Max, 0},
    {"StatsFights", StoredKind::Int32, 0, kInt32Max, 0},
    {"StatsRuins", StoredKind::Int32, 0, kInt32Max, 0},
    {"TasksCompleted", StoredKind::Int32, 0, kInt32Max, 0},
    {"TasksInitiaded", StoredKind::Int32, 0, kFlagMax, 0},
    {"CurrentTaskMonster", StoredKind::Text, 0, kLongestText, 0},
    {"CurrentTaskMonstersCount", StoredKind::Int32, 0, kInt32Max, 0},
    {"CurrentTaskKills", StoredKind::Int32, 0, kInt32Max, 0},
    {"CurrentTaskItem", StoredKind::Text, 0, kLongestText, 0},
    {"CurrentTaskItemLevel", StoredKind::Int32, 0, Items::kMaxUpgradeLevel, 0},
    {"TOS", StoredKind::Int32, 0, kFlagMax, 0},
    {"LastTime", StoredKind::DateTime, 0, 0, 0},
    {"LastDay", StoredKind::Day, 0, 0, 0},
    {"LastDayStreak", StoredKind::Int32, 0, kInt32Max, 0},
    {"GlobalSound", StoredKind::Plain, 0, kFlagMax, SettingsController::kSoundOn},
    {"GlobalHealType", StoredKind::Plain, 0, kFlagMax, 0},
    {"GlobalAutoHeal", StoredKind::Plain, 0, StatsController::kAutoHealMax, StatsController::kAutoHealDefault},
    {SettingsController::kMusicVolumeKey, StoredKind::Own, 0, SettingsController::kFullVolumePercent,
     SettingsController::kFullVolumePercent},
    {SettingsController::kEffectsVolumeKey, StoredKind::Own, 0, SettingsController::kFullVolumePercent,
     SettingsController::kFullVolumePercent},
    {DisplaySettings::kTextSizeKey, StoredKind::Own, DisplaySettings::kTextSizes.front(),
     DisplaySettings::kTextSizes.back(), DisplaySettings::kTextSizes.front()},
    {DisplaySettings::kReduceMotionKey, StoredKind::Own, 0, kFlagMax, 0},
};

// The pointer leads into the constant table and stays valid for the whole run. Null means a name
// the table does not have, which ReadValues refuses as a bad value.
const StoredValueRule* RuleOf(const std::string& name) {
    for (const StoredValueRule& rule : kRules) {
        if (name == rule.name) return &rule;
    }
    return nullptr;
}

// A day is stored as a full date and time at midnight: a time of 00:00:00 passes, 00:00:01 does
// not.
bool IsDay(const LocalDateTime& time) { return time.hour == 0 && time.minute == 0 && time.second == 0; }

// A whole number that fits the game's 64-bit values.
std::optional<std::int64_t> WholeNumber(const Json& value) {
    // True for signed and unsigned whole numbers alike, but not for a number written with a
    // fraction, so 5.0 is refused where 5 is taken.
    if (!value.is_number_integer()) return std::nullopt;
    // The parser keeps non-negative numbers as unsigned. Without this test 9223372036854775808,
    // one above the signed maximum, would turn into a negative number in the conversion below.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(kInt64Max)) {
        return std::nullopt;
    }
    return value.get<std::int64_t>();
}

bool FitsRule(const StoredValueRule& rule, const Json& value) {
    switch (rule.kind) {
    case StoredKind::Int32:
    case StoredKind::Int64:
    case StoredKind::Plain:
    case StoredKind::Own: {
        const auto number = WholeNumber(value);
        return number && *number >= rule.min && *number <= rule.max;
    }
    case StoredKind::Text:
        // The size counts bytes and not characters, so text outside ASCII reaches the limit of 200
        // sooner.
        return value.is_string() && static_cast<std::int64_t>(value.get_ref<const std::string&>().size()) <= rule.max;
    case StoredKind::DateTime:
    case StoredKind::Day: {
        if (!value.is_string()) return false;
        auto time = ParseDateTime(value.get<std::string>());
        return time && (rule.kind == StoredKind::DateTime || IsDay(*time));
    }
    }
    return false;
}

// Only the level has an upper bound here; the other numbers need only be non-negative.
bool ItemInRange(const Item& item) {
    return item.level >= 0 && item.level <= Items::kMaxUpgradeLevel && item.attack >= 0 && item.deff >= 0 &&
           item.price >= 0 && item.min_lvl >= 0;
}

std::optional<std::vector<ItemRef>> ItemsFromJson(const Json& list) {
    if (!list.is_array()) return std::nullopt;
    std::vector<ItemRef> items;
    for (const Json& entry : list) {
        auto item = ItemFromJson(entry);
        // One bad item refuses the whole list; skipping it would quietly lose an item in a
        // restore. An empty list is fine.
        if (!item || !ItemInRange(*item)) return std::nullopt;
        items.push_back(std::make_shared<Item>(std::move(*item)));
    }
    return items;
}

// The equipped set holds at most one item of each slot.
bool OnePerSlot(const std::vector<ItemRef>& equipped) {
    // Compares each pair once: with three items these are 0 and 1, 0 and 2, then 1 and 2. An empty
    // or single-item list passes without a comparison.
    for (std::size_t i = 0; i < equipped.size(); ++i) {
        for (std::size_t j = i + 1; j < equipped.size(); ++j) {
            if (equipped[i]->type == equipped[j]->type) return false;
        }
    }
    return true;
}

// The checksum covers this compact form and not the file's own text, so the indentation of the
// file does not affect it. Writer and reader must both use this function, or their sums would
// differ. Strict handling makes the dump throw on invalid UTF-8 instead of hashing altered text.
std::string BodyText(const Json& body) { return body.dump(-1, ' ', false, Json::error_handler_t::strict); }

ArchiveRead Refuse(ArchiveProblem problem, std::string detail = {}) {
    ArchiveRead read;
    read.problem = problem;
    read.detail = std::move(detail);
    return read;
}

// A missing member and one of another type both come back as nothing, so callers need a single
// test.
std::optional<std::string> StringMember(const Json& object, const char* name) {
    auto it = object.find(name);
    if (it == object.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// The envelope: marker, version and checksum, in that order, so a newer
// file is named as such and not called damaged.
ArchiveProblem CheckEnvelope(const Json& root) {
    // An absent marker compares unequal to the expected text, so it counts as foreign too.
    if (!root.is_object() || StringMember(root, kGameMember) != SaveArchive::kGame) return ArchiveProblem::Foreign;
    auto version = root.find(kVersionMember);
    if (version == root.end() || !version->is_number_integer()) return ArchiveProblem::Damaged;
    // Compared as unsigned first, since a huge version could turn negative in the signed read
    // below. Version 2 is reported as newer here; 0 or -1 gets past this test and is called
    // damaged.
    if (version->is_number_unsigned() && version->get<std::uint64_t>() > SaveArchive::kFormatVersion) {
        return ArchiveProblem::NewerVersion;
    }
    if (version->get<std::int64_t>() != SaveArchive::kFormatVersion) return ArchiveProblem::Damaged;
    auto body = root.find(kBodyMember);
    const auto checksum = StringMember(root, kChecksumMember);
    // The order matters: the body must be known to exist and the checksum to be text before either
    // is used in the comparison.
    if (body == root.end() || !body->is_object() || !checksum || Sha256Hex(BodyText(*body)) != *checksum) {
        return ArchiveProblem::Damaged;
    }
    return ArchiveProblem::None;
}

// A name without a rule is refused, but a rule without a value is not: the archive then lacks that
// value, and applying it leaves the value missing from the store.
ArchiveRead ReadValues(const Json& values, const std::vector<std::string>& languages) {
    if (!values.is_object()) return Refuse(ArchiveProblem::Damaged);
    ArchiveRead read;
    for (const auto& [name, value] : values.items()) {
        if (name == SaveArchive::kLanguageName) {
            // A language the caller does not list is refused like any other bad value.
            const bool known =
                value.is_string() &&
                std::find(languages.begin(), languages.end(), value.get<std::string>()) != languages.end();
            if (!known) return Refuse(ArchiveProblem::BadValue, name);
            read.archive.values.push_back({name, value.get<std::string>()});
            continue;
        }
        const StoredValueRule* rule = RuleOf(name);
        if (rule == nullptr || !FitsRule(*rule, value)) return Refuse(ArchiveProblem::BadValue, name);
        // FitsRule has already matched the type to the rule, so whatever is not a string here is a
        // whole number within 64 bits.
        if (value.is_string()) read.archive.values.push_back({name, value.get<std::string>()});
        else read.archive.values.push_back({name, value.get<std::int64_t>()});
    }
    return read;
}
}

const std::vector<StoredValueRule>& StoredValueRules() { return kRules; }

const SaveArchive::Value* SaveArchive::Find(const std::string& name) const {
    for (const NamedValue& named : values) {
        if (named.name == name) return &named.value;
    }
    return nullptr;
}

// A value stored as text gives the fallback as well, not only a missing one.
std::int64_t SaveArchive::NumberOr(const std::string& name, std::int64_t fallback) const {
    const Value* value = Find(name);
    if (value == nullptr || !std::holds_alternative<std::int64_t>(*value)) return fallback;
    return std::get<std::int64_t>(*value);
}

std::string WriteArchive(const SaveArchive& archive) {
    Json values = Json::object();
    for (const auto& named : archive.values) {
        // Each value keeps its own JSON type, number or string, which FitsRule insists on when the
        // text is read back.
        std::visit([&](const auto& value) { values[named.name] = value; }, named.value);
    }
    Json body;
    body["savedAt"] = archive.savedAt;
    body["reason"] = archive.reason;
    body["number"] = archive.number;
    body["values"] = std::move(values);
    // The inventory files' own item layout, so both always agree.
    body["backpack"] = InventoryItemsJson(archive.backpack);
    body["equipped"] = InventoryItemsJson(archive.equipped);
    Json root;
    root[kGameMember] = SaveArchive::kGame;
    root[kVersionMember] = SaveArchive::kFormatVersion;
    // The sum has to be taken before the next line moves the body away. The body has then passed
    // the strict dump, so the replacing dump at the end finds nothing in it to alter.
    root[kChecksumMember] = Sha256Hex(BodyText(body));
    root[kBodyMember] = std::move(body);
    return root.dump(kFileIndent, '\t', false, Json::error_handler_t::replace) + "\n";
}

ArchiveRead ReadArchive(std::string_view text, const std::vector<std::string>& languages) {
    auto root = ParseJson(text);
    // A save cut short still names itself; anything else is some other file.
    if (!root) {
        return Refuse(text.find(SaveArchive::kGame) != std::string_view::npos ? ArchiveProblem::Damaged
                                                                               : ArchiveProblem::Unreadable);
    }
    // From here on the body is known to be present, to be an object and to match its checksum.
    if (ArchiveProblem problem = CheckEnvelope(*root); problem != ArchiveProblem::None) return Refuse(problem);
    const Json& body = (*root)[kBodyMember];
    auto savedAt = StringMember(body, "savedAt");
    auto reason = StringMember(body, "reason");
    auto found = body.find("number");
    // A missing count reads as one no backup has.
    const std::int64_t number = found == body.end() ? kNoNumber : WholeNumber(*found).value_or(kNoNumber);
    // The next backup counts on from the newest, so the count must leave room for one more.
    if (!savedAt || !ParseDateTime(*savedAt) || !reason || number < 0 || number == kInt64Max ||
        !body.contains("values")) {
        return Refuse(ArchiveProblem::Damaged);
    }
    ArchiveRead read = ReadValues(body["values"], languages);
    if (!read.ok()) return read;
    // Filled in only now because ReadValues starts a fresh result of its own.
    read.archive.savedAt = *savedAt;
    read.archive.reason = *reason;
    read.archive.number = number;
    for (auto [member, list] :
         {std::pair{"backpack", &read.archive.backpack}, std::pair{"equipped", &read.archive.equipped}}) {
        // The body is constant here, and indexing a constant JSON object by a missing name is
        // undefined, so contains comes first. A missing list is refused, while an empty one is
        // accepted.
        auto parsed = body.contains(member) ? ItemsFromJson(body[member]) : std::nullopt;
        if (!parsed) return Refuse(ArchiveProblem::BadItems, member);
        *list = std::move(*parsed);
    }
    // Only the equipped list is held to this; the backpack may have many items of one type.
    if (!OnePerSlot(read.archive.equipped)) return Refuse(ArchiveProblem::BadItems, "equipped");
    return read;
}
