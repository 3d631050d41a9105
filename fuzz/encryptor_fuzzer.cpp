// The value unscrambler on any stored text, and the scrambler's round trip.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzGame.h"
#include "core/EncryptorDecryptor.h"
#include "platform/Utf.h"

namespace {
constexpr std::size_t kSha256HexLength = 64;
constexpr std::size_t kMd5HexLength = 32;
constexpr std::size_t kBase64Group = 4;
constexpr std::size_t kBytesPerGroup = 3;

// Uppercase digits fail, but an empty text passes, so each caller checks the length as well.
bool IsLowerHex(const std::string& text) {
    return text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

bool IsAscii(std::string_view text) {
    // Read as unsigned: where plain char is signed, bytes from 0x80 up would be negative and the
    // comparison would miss them.
    for (unsigned char c : text) {
        if (c >= 0x80) return false;
    }
    return true;
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    // A damaged value either unscrambles to text or to nothing, never worse.
    if (auto plain = EncryptorDecryptor::EncryptDecrypt(false, text)) {
        FuzzCheck(Utf8ToUtf16(*plain).has_value());
    }

    const std::string scrambled = *EncryptorDecryptor::EncryptDecrypt(true, text);
    FuzzCheck(scrambled.size() % kBase64Group == 0);
    // Only valid UTF-8 has to come back unchanged; other bytes still have to scramble into whole
    // groups.
    if (Utf8ToUtf16(text)) FuzzCheck(EncryptorDecryptor::Decrypt(scrambled) == text);
    // One scrambled byte per ASCII character, with the last group padded: 4 characters give (4 +
    // 2) / 3 = 2 groups, so 8 characters, and empty text gives 0.
    if (IsAscii(text)) FuzzCheck(scrambled.size() == kBase64Group * ((size + kBytesPerGroup - 1) / kBytesPerGroup));

    const std::string key = EncryptorDecryptor::GetSha256Hash(text);
    FuzzCheck(key.size() == kSha256HexLength && IsLowerHex(key));
    const std::string md5 = EncryptorDecryptor::GetMD5Hash(text, text);
    FuzzCheck(md5.size() == kMd5HexLength && IsLowerHex(md5));
    return 0;
}
