/*
 * Reads and writes player values under hashed names, keeping the last unscrambled text of each
 * name in memory. The typed reads go through TextOf, which unscrambles again only when the store
 * no longer holds the text seen last, and then parse the result or fall back to the default.
 * Writes go straight to the store and leave the remembered text alone; the next read notices the
 * change. The plain integers share the hashed keys but skip both scrambling and this memory.
 */
#include "core/ProtectedPreferences.h"

#include <charconv>

#include "core/EncryptorDecryptor.h"

namespace {
constexpr const char* kMissing = "0";

template <typename T>
std::optional<T> ParseWhole(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    // The whole text must be one number in range: "12a", an empty text, or "3000000000" read as
    // int32 all give nothing.
    if (error != std::errc{} || ptr != end || text.empty()) return std::nullopt;
    return value;
}
}

std::optional<std::int32_t> ParseInt32(const std::string& text) { return ParseWhole<std::int32_t>(text); }
std::optional<std::int64_t> ParseInt64(const std::string& text) { return ParseWhole<std::int64_t>(text); }

// The reference stays valid while other names are added, because an unordered_map does not move
// its elements when it grows.
ProtectedPreferences::Known& ProtectedPreferences::KnownOf(const std::string& name) const {
    auto found = known_.find(name);
    if (found == known_.end()) {
        found = known_.emplace(name, Known{EncryptorDecryptor::GetSha256Hash(name)}).first;
    }
    return found->second;
}

const std::string* ProtectedPreferences::TextOf(const std::string& name) const {
    Known& known = KnownOf(name);
    // Comparing with the store on each read also catches changes made past this object, since
    // several objects can share one store.
    if (!known.seen || !store_.HoldsString(known.key, known.scrambled)) {
        const std::string stored = store_.GetString(known.key, kMissing);
        if (stored == kMissing) return nullptr;
        known.seen = true;
        known.scrambled.assign(stored);
        // An unreadable text is remembered as well, so it is not unscrambled again on each read
        // while it stays in the store.
        known.readable = EncryptorDecryptor::DecryptInto(stored, known.text);
    }
    return known.readable ? &known.text : nullptr;
}

std::optional<std::string> ProtectedPreferences::ReadText(const std::string& name) const {
    const std::string* text = TextOf(name);
    if (text == nullptr) return std::nullopt;
    return *text;
}

void ProtectedPreferences::WriteText(const std::string& name, const std::string& text) {
    store_.SetString(KnownOf(name).key, EncryptorDecryptor::Encrypt(text));
}

void ProtectedPreferences::WriteTextAtSync(const std::string& name, const std::string& text) {
    store_.SetStringAtSync(KnownOf(name).key, EncryptorDecryptor::Encrypt(text));
}

std::int32_t ProtectedPreferences::ReadInt32(const std::string& name, std::int32_t defaultValue) const {
    const std::string* text = TextOf(name);
    if (text == nullptr) return defaultValue;
    return ParseInt32(*text).value_or(defaultValue);
}

std::int64_t ProtectedPreferences::ReadInt64(const std::string& name, std::int64_t defaultValue) const {
    const std::string* text = TextOf(name);
    if (text == nullptr) return defaultValue;
    return ParseInt64(*text).value_or(defaultValue);
}

std::string ProtectedPreferences::ReadString(const std::string& name, const std::string& defaultValue) const {
    const std::string* text = TextOf(name);
    return text != nullptr ? *text : defaultValue;
}

std::optional<LocalDateTime> ProtectedPreferences::ReadDateTime(const std::string& name) const {
    const std::string* text = TextOf(name);
    if (text == nullptr) return std::nullopt;
    return ParseDateTime(*text);
}

std::int32_t ProtectedPreferences::ReadPlainInt(const std::string& name, std::int32_t defaultValue) const {
    return store_.GetInt(KnownOf(name).key, defaultValue);
}

void ProtectedPreferences::WritePlainInt(const std::string& name, std::int32_t value) {
    store_.SetInt(KnownOf(name).key, value);
}
