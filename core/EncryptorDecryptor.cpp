#include "core/EncryptorDecryptor.h"

#include <utf8.h>

#include <iterator>

#include "BuildSettings.h"
#include "platform/Crypto.h"

namespace {
constexpr std::string_view kKey = BRACKWYN_SCRAMBLE_KEY;
constexpr std::string_view kSalt = BRACKWYN_KEY_SALT;
static_assert(kKey.size() == EncryptorDecryptor::kKeyLength && kSalt.size() == EncryptorDecryptor::kKeyLength);

// Each UTF-16 unit of the text XORed with the key, written as UTF-8 in one pass; false for bytes that are not
// UTF-8 and for XORed units without a UTF-8 form (lone surrogates). The units never exist as a string of their own:
// every stored value read or written goes through here.
bool XorUnits(std::string_view utf8, std::string& out) {
    if (!utf8::is_valid(utf8.begin(), utf8.end())) return false;
    out.clear();
    // At least a byte a unit; stored text is mostly ASCII.
    out.reserve(utf8.size());
    auto sink = std::back_inserter(out);
    std::size_t unitIndex = 0;
    char16_t pendingHigh = 0;
    const auto emit = [&](char16_t unit) {
        unit = static_cast<char16_t>(unit ^ static_cast<char16_t>(kKey[unitIndex++ % kKey.size()]));
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
        if (pendingHigh != 0) {
            if (!low) return false;
            sink = utf8::unchecked::append(0x10000 + ((char32_t{pendingHigh} - 0xD800) << 10) + (unit - 0xDC00), sink);
            pendingHigh = 0;
        } else if (high) {
            pendingHigh = unit;
        } else if (low) {
            return false;
        } else {
            sink = utf8::unchecked::append(char32_t{unit}, sink);
        }
        return true;
    };
    for (auto it = utf8.begin(); it != utf8.end();) {
        const char32_t point = utf8::unchecked::next(it);
        if (point < 0x10000) {
            if (!emit(static_cast<char16_t>(point))) return false;
        } else {
            const char32_t above = point - 0x10000;
            const auto high = static_cast<char16_t>(0xD800 + (above >> 10));
            const auto low = static_cast<char16_t>(0xDC00 + (above & 0x3FF));
            if (!emit(high) || !emit(low)) return false;
        }
    }
    return pendingHigh == 0;
}
}

std::string_view EncryptorDecryptor::Key() { return kKey; }
std::string_view EncryptorDecryptor::StaticSalt() { return kSalt; }

std::string EncryptorDecryptor::GetSha256Hash(std::string_view key, std::optional<std::string_view> salt) {
    std::string text(key);
    text += salt.value_or(kSalt);
    return Sha256Hex(text);
}

std::string EncryptorDecryptor::GetMD5Hash(std::string_view key, std::optional<std::string_view> salt) {
    std::string text(key);
    text += salt.value_or(kSalt);
    return Md5Hex(text);
}

std::string EncryptorDecryptor::Encrypt(std::string_view text) {
    std::string scrambled;
    // Text that cannot be scrambled is kept as it is, so it stays recoverable.
    if (!XorUnits(text, scrambled)) return Base64Encode(text);
    return Base64Encode(scrambled);
}

std::optional<std::string> EncryptorDecryptor::Decrypt(std::string_view scrambled) {
    std::string text;
    if (!DecryptInto(scrambled, text)) return std::nullopt;
    return text;
}

bool EncryptorDecryptor::DecryptInto(std::string_view scrambled, std::string& text) {
    const std::optional<std::string> bytes = Base64Decode(scrambled);
    return bytes && XorUnits(*bytes, text);
}

std::optional<std::string> EncryptorDecryptor::EncryptDecrypt(bool encrypt, std::string_view textToEncrypt) {
    if (encrypt) return Encrypt(textToEncrypt);
    return Decrypt(textToEncrypt);
}
