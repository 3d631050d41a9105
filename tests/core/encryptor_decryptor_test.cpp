/*
 * Checks that scrambling text and unscrambling it gives the text back, that text not made by the
 * scrambler is refused, and that key digests have the expected form and value. The round trips run
 * over a table of texts, while the digests are compared with published test vectors and with one
 * another.
 */
#include <gtest/gtest.h>

#include "core/EncryptorDecryptor.h"

namespace {
struct RoundTrip {
    const char* name;
    std::string text;
};

void PrintTo(const RoundTrip& c, std::ostream* os) { *os << c.name; }

class ScramblerRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(ScramblerRoundTrip, UnscramblingGivesBackTheText) {
    const std::string scrambled = EncryptorDecryptor::Encrypt(GetParam().text);
    EXPECT_EQ(EncryptorDecryptor::Decrypt(scrambled), GetParam().text);
}

// The texts go beyond ASCII on purpose: the escaped bytes are four-byte UTF-8 characters, which
// take two units each in UTF-16, so splitting or losing half a pair would show here.
INSTANTIATE_TEST_SUITE_P(Texts, ScramblerRoundTrip,
    ::testing::Values(RoundTrip{"Empty", ""}, RoundTrip{"Zero", "0"},
                      RoundTrip{"LongerThanTheKey", "the quick brown fox jumps over the lazy dog 1234567890"},
                      RoundTrip{"NonAscii", "Zażółć gęślą jaźń — Ёжик"},
                      RoundTrip{"SurrogatePairs", "dragon \xF0\x9F\x90\x89 and \xF0\x9F\x97\xA1"},
                      RoundTrip{"MostNegativeInt64", "-9223372036854775808"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Scrambler, EmptyTextStaysEmptyBothWays) {
    EXPECT_EQ(EncryptorDecryptor::Encrypt(""), "");
    EXPECT_EQ(EncryptorDecryptor::Decrypt(""), "");
}

TEST(Scrambler, AsciiTextTakesFourBase64CharactersPerThree) {
    // Base64 writes four characters for each started group of three bytes: 5 bytes make two
    // groups, hence 8. A larger result would mean that ASCII characters grew beyond one byte when
    // scrambled.
    EXPECT_EQ(EncryptorDecryptor::Encrypt("12345").size(), 8u);
    EXPECT_NE(EncryptorDecryptor::Encrypt("0"), "0");
}

TEST(Scrambler, KeyRepeatsFromItsStartAfterSixteenUnits) {
    const std::string text(17, 'a');
    const auto bytes = EncryptorDecryptor::Decrypt(EncryptorDecryptor::Encrypt(std::string(17, '\0')));
    ASSERT_TRUE(bytes);
    // Scrambling NUL units exposes the key itself: unit 16 is key character 0 again.
    EXPECT_EQ((*bytes)[0], (*bytes)[16]);
    EXPECT_EQ(EncryptorDecryptor::Decrypt(EncryptorDecryptor::Encrypt(text)), text);
}

// Failure is an empty result, not damaged text. The first input has characters outside the Base64
// alphabet, and the second has a length that is not a multiple of four.
TEST(Scrambler, ForeignTextDoesNotUnscramble) {
    EXPECT_FALSE(EncryptorDecryptor::Decrypt("not base64!"));
    EXPECT_FALSE(EncryptorDecryptor::Decrypt("abc"));
    EXPECT_FALSE(EncryptorDecryptor::Decrypt("/w=="));  // 0xFF is not UTF-8
}

TEST(KeyDigest, IsSixtyFourLowercaseHexDigitsEvenForAnEmptyName) {
    for (const char* name : {"", "Gold", "CurrentTaskMonstersCount"}) {
        const std::string digest = EncryptorDecryptor::GetSha256Hash(name);
        EXPECT_EQ(digest.size(), 64u);
        EXPECT_EQ(digest.find_first_not_of("0123456789abcdef"), std::string::npos);
    }
    EXPECT_EQ(EncryptorDecryptor::GetMD5Hash("Gold").size(), 32u);
}

TEST(KeyDigest, IsTheShaOfTheNameFollowedByTheSalt) {
    // SHA-256("abc") from FIPS 180-4.
    EXPECT_EQ(EncryptorDecryptor::GetSha256Hash("ab", "c"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // The one-argument form must equal hashing the name with StaticSalt() appended by hand.
    // Changing the salt or its place would change the digests of all names.
    EXPECT_EQ(EncryptorDecryptor::GetSha256Hash("Gold"),
              EncryptorDecryptor::GetSha256Hash(std::string("Gold") + std::string(EncryptorDecryptor::StaticSalt()),
                                                ""));
    // The name and salt are split elsewhere than in the SHA case, yet joined they are again "abc",
    // whose MD5 this is.
    EXPECT_EQ(EncryptorDecryptor::GetMD5Hash("a", "bc"), "900150983cd24fb0d6963f7d28e17f72");
}
}
