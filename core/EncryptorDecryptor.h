#pragma once
// Hashes stored key names and scrambles stored values. The key and the salt
// come from the build settings: changing them makes every stored value of an
// installation unreadable.
#include <optional>
#include <string>
#include <string_view>

class EncryptorDecryptor {
public:
    static constexpr std::size_t kKeyLength = 16;

    EncryptorDecryptor() = delete;
    // Lowercase hex SHA-256 of the name followed by the salt (the build's salt when none is given).
    static std::string GetSha256Hash(std::string_view key, std::optional<std::string_view> salt = std::nullopt);
    static std::string GetMD5Hash(std::string_view key, std::optional<std::string_view> salt = std::nullopt);
    // Scrambles to Base64, or unscrambles Base64; nothing when the text cannot be unscrambled.
    static std::optional<std::string> EncryptDecrypt(bool encrypt, std::string_view textToEncrypt);
    static std::string Encrypt(std::string_view text);
    static std::optional<std::string> Decrypt(std::string_view scrambled);
    // Decrypt into a text whose memory is reused; false, and the text unspecified, when it cannot be unscrambled.
    static bool DecryptInto(std::string_view scrambled, std::string& text);
    static std::string_view Key();
    static std::string_view StaticSalt();
};
