#pragma once
// The whole save as one portable text: every stored value by its name,
// unscrambled, both item lists, a format version and a checksum. Backups and
// exports use it, so a file carries to a build with another scrambling key.
// Reading checks everything before anyone may use the result.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "items/Item.h"

struct SaveArchive {
    static constexpr const char* kGame = "Brackwyn RPG save";
    static constexpr std::int32_t kFormatVersion = 1;
    // The chosen language, kept by the phrase table under a key of its own.
    static constexpr const char* kLanguageName = "Language";

    using Value = std::variant<std::int64_t, std::string>;
    struct NamedValue {
        std::string name;
        Value value;
    };

    std::string savedAt;  // local time, "yyyy-MM-dd HH:mm:ss"
    std::string reason;   // why the copy was made: "daily", "export", ...
    std::int64_t number = 0;  // backups count up, so the newest is known whatever the clock did
    std::vector<NamedValue> values;
    std::vector<ItemRef> backpack;
    std::vector<ItemRef> equipped;

    // Nothing when the archive has no value of that name.
    const Value* Find(const std::string& name) const;
    std::int64_t NumberOr(const std::string& name, std::int64_t fallback) const;
};

enum class ArchiveProblem { None, Unreadable, Foreign, NewerVersion, Damaged, BadValue, BadItems };

struct ArchiveRead {
    SaveArchive archive;
    ArchiveProblem problem = ArchiveProblem::None;
    std::string detail;  // the value or list at fault
    bool ok() const { return problem == ArchiveProblem::None; }
};

// How a stored value is kept and which values it may take.
// Plain: a hashed key over an unscrambled number; Own: a setting of ours under its own name, unscrambled.
enum class StoredKind { Int32, Int64, Text, DateTime, Day, Plain, Own };
struct StoredValueRule {
    const char* name;
    StoredKind kind;
    std::int64_t min;
    std::int64_t max;
    std::int32_t plainDefault;  // the reader's default, for plain and own settings only
};
// Every value of the preference store that belongs to the game.
const std::vector<StoredValueRule>& StoredValueRules();

std::string WriteArchive(const SaveArchive& archive);
// Checks the marker, the version, the checksum, every value against its rule
// (the language against the given names) and both item lists.
ArchiveRead ReadArchive(std::string_view text, const std::vector<std::string>& languages);
