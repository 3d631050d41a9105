#include "core/EncryptorDecryptor.h"

#include <utility>

#include "BuildSettings.h"
#include "platform/Crypto.h"
#include "platform/Utf.h"

namespace {
constexpr std::string_view kKey = BRACKWYN_SCRAMBLE_KEY;
constexpr std::string_view kSalt = BRACKWYN_KEY_SALT;
static_assert(kKey.size() == EncryptorDecryptor::kKeyLength && kSalt.size() == EncryptorDecryptor::kKeyLength);

std::u16string Xor(std::u16string units) {
    for (std::size_t i = 0; i < units.size(); ++i) {
        units[i] = static_cast<char16_t>(units[i] ^ static_cast<char16_t>(kKey[i % kKey.size()]));
    }
    return units;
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
    auto units = Utf8ToUtf16(text);
    if (!units) return Base64Encode(text);  // not text: scrambling cannot apply, keep it recoverable
    auto bytes = Utf16ToUtf8(Xor(std::move(*units)));
    return Base64Encode(bytes.value_or(std::string(text)));
}

std::optional<std::string> EncryptorDecryptor::Decrypt(std::string_view scrambled) {
    auto bytes = Base64Decode(scrambled);
    if (!bytes) return std::nullopt;
    auto units = Utf8ToUtf16(*bytes);
    if (!units) return std::nullopt;
    return Utf16ToUtf8(Xor(std::move(*units)));
}

std::optional<std::string> EncryptorDecryptor::EncryptDecrypt(bool encrypt, std::string_view textToEncrypt) {
    if (encrypt) return Encrypt(textToEncrypt);
    return Decrypt(textToEncrypt);
}
