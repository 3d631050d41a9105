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
    if (error != std::errc{} || ptr != end || text.empty()) return std::nullopt;
    return value;
}
}

std::optional<std::int32_t> ParseInt32(const std::string& text) { return ParseWhole<std::int32_t>(text); }
std::optional<std::int64_t> ParseInt64(const std::string& text) { return ParseWhole<std::int64_t>(text); }

const std::string& ProtectedPreferences::KeyOf(const std::string& name) const {
    auto found = keys_.find(name);
    if (found == keys_.end()) found = keys_.emplace(name, EncryptorDecryptor::GetSha256Hash(name)).first;
    return found->second;
}

std::optional<std::string> ProtectedPreferences::ReadText(const std::string& name) const {
    std::string stored = store_.GetString(KeyOf(name), kMissing);
    if (stored == kMissing) return std::nullopt;
    return EncryptorDecryptor::Decrypt(stored);
}

void ProtectedPreferences::WriteText(const std::string& name, const std::string& text) {
    store_.SetString(KeyOf(name), EncryptorDecryptor::Encrypt(text));
}

void ProtectedPreferences::WriteTextAtSync(const std::string& name, const std::string& text) {
    store_.SetStringAtSync(KeyOf(name), EncryptorDecryptor::Encrypt(text));
}

std::int32_t ProtectedPreferences::ReadInt32(const std::string& name, std::int32_t defaultValue) const {
    auto text = ReadText(name);
    if (!text) return defaultValue;
    return ParseInt32(*text).value_or(defaultValue);
}

std::int64_t ProtectedPreferences::ReadInt64(const std::string& name, std::int64_t defaultValue) const {
    auto text = ReadText(name);
    if (!text) return defaultValue;
    return ParseInt64(*text).value_or(defaultValue);
}

std::string ProtectedPreferences::ReadString(const std::string& name, const std::string& defaultValue) const {
    return ReadText(name).value_or(defaultValue);
}

std::optional<LocalDateTime> ProtectedPreferences::ReadDateTime(const std::string& name) const {
    auto text = ReadText(name);
    if (!text) return std::nullopt;
    return ParseDateTime(*text);
}

std::int32_t ProtectedPreferences::ReadPlainInt(const std::string& name, std::int32_t defaultValue) const {
    return store_.GetInt(KeyOf(name), defaultValue);
}

void ProtectedPreferences::WritePlainInt(const std::string& name, std::int32_t value) {
    store_.SetInt(KeyOf(name), value);
}
