#pragma once
// The access pattern of every stored player value: the key is the digest of
// the value's name, the value its text form scrambled. "0" means missing. A
// stored value that does not unscramble or parse reads as the default; it is
// left in place until the game writes that key again.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/Clock.h"
#include "platform/PreferenceStore.h"
#include "platform/TextHash.h"

class ProtectedPreferences {
public:
    explicit ProtectedPreferences(PreferenceStore& store) : store_(store) {}

    std::optional<std::string> ReadText(const std::string& name) const;
    void WriteText(const std::string& name, const std::string& text);
    // Kept for the store's next commit (PreferenceStore::SetStringAtSync).
    void WriteTextAtSync(const std::string& name, const std::string& text);

    std::int32_t ReadInt32(const std::string& name, std::int32_t defaultValue) const;
    std::int64_t ReadInt64(const std::string& name, std::int64_t defaultValue) const;
    std::string ReadString(const std::string& name, const std::string& defaultValue) const;
    void WriteInt32(const std::string& name, std::int32_t value) { WriteText(name, std::to_string(value)); }
    void WriteInt64(const std::string& name, std::int64_t value) { WriteText(name, std::to_string(value)); }
    // A date and time that does not parse counts as missing.
    std::optional<LocalDateTime> ReadDateTime(const std::string& name) const;

    std::int32_t ReadPlainInt(const std::string& name, std::int32_t defaultValue) const;
    void WritePlainInt(const std::string& name, std::int32_t value);

    PreferenceStore& Store() { return store_; }
    const PreferenceStore& Store() const { return store_; }

private:
    // What the store last held under a name, and its text. The digest of a name never changes, and a component
    // reads the same few values over and over (every refresh of the bars), far more often than they change.
    // The texts are overwritten in place, so a value read again after a change reuses their memory.
    struct Known {
        std::string key;
        bool seen = false;
        std::string scrambled;
        bool readable = false;
        std::string text;
    };
    Known& KnownOf(const std::string& name) const;
    // The unscrambled text under a name, valid until the next read; nothing when missing or unreadable.
    const std::string* TextOf(const std::string& name) const;

    PreferenceStore& store_;
    mutable std::unordered_map<std::string, Known, TextHash> known_;
};

std::optional<std::int32_t> ParseInt32(const std::string& text);
std::optional<std::int64_t> ParseInt64(const std::string& text);
