/*
 * Computes SHA-256 and MD5 digests as lowercase hex and converts bytes to and from Base64. Both
 * digests go through Digest, which pairs a process-wide algorithm with a context owned by the
 * calling thread. A digest that fails comes back as an empty string, while Base64 text that does
 * not fit the format decodes to nothing.
 */
#include "platform/Crypto.h"

#include <openssl/evp.h>

#include <array>

namespace {
std::string Hex(const unsigned char* bytes, unsigned int length) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first, so each byte takes two digits and 0x0A becomes "0a".
        out += kDigits[bytes[i] >> 4];
        out += kDigits[bytes[i] & 0x0F];
    }
    return out;
}

// The algorithm is fetched once, and each thread keeps one context: a one-shot digest fetches the algorithm and
// allocates a context on every call, and the store hashes a key for every read.
struct FetchedDigest {
    // The null arguments select the default library context and no property query. The fetched
    // algorithm is owned here and freed in the destructor, which is why copying is disabled.
    explicit FetchedDigest(const char* name) : algorithm(EVP_MD_fetch(nullptr, name, nullptr)) {}
    ~FetchedDigest() { EVP_MD_free(algorithm); }
    FetchedDigest(const FetchedDigest&) = delete;
    FetchedDigest& operator=(const FetchedDigest&) = delete;
    EVP_MD* algorithm;
};

struct DigestContext {
    DigestContext() : context(EVP_MD_CTX_new()) {}
    ~DigestContext() { EVP_MD_CTX_free(context); }
    DigestContext(const DigestContext&) = delete;
    DigestContext& operator=(const DigestContext&) = delete;
    EVP_MD_CTX* context;
};

std::string Digest(const EVP_MD* algorithm, std::string_view bytes) {
    // A context holds the state of a running digest, so threads must not share one. Each
    // initialisation below starts it afresh for the next text.
    thread_local const DigestContext reused;
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    // The steps must run in this order, and the first failure skips the rest. Length 0 then makes
    // Hex return an empty string.
    if (EVP_DigestInit_ex2(reused.context, algorithm, nullptr) != 1 ||
        EVP_DigestUpdate(reused.context, bytes.data(), bytes.size()) != 1 ||
        EVP_DigestFinal_ex(reused.context, digest.data(), &length) != 1) {
        length = 0;
    }
    return Hex(digest.data(), length);
}

const EVP_MD* Sha256() {
    // Initialised on first use, once even when several threads arrive together.
    static const FetchedDigest fetched("SHA256");
    return fetched.algorithm;
}

const EVP_MD* Md5() {
    static const FetchedDigest fetched("MD5");
    return fetched.algorithm;
}

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}
}

std::string Sha256Hex(std::string_view bytes) { return Digest(Sha256(), bytes); }

std::string Md5Hex(std::string_view bytes) { return Digest(Md5(), bytes); }

// Hashing empty input forces both fetches and creates the calling thread's context ahead of real
// work. Other threads still create their own context at their first digest.
void PrepareDigests() {
    Sha256Hex({});
    Md5Hex({});
}

std::string Base64Encode(std::string_view bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes need 2 groups, or 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Written as an addition because size() - 2 would wrap around for inputs shorter than two
    // bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        auto a = static_cast<unsigned char>(bytes[i]);
        auto b = static_cast<unsigned char>(bytes[i + 1]);
        auto c = static_cast<unsigned char>(bytes[i + 2]);
        // Three bytes become four 6-bit indexes: "Man" is 77, 97, 110, giving 19, 22, 5, 46, or
        // "TWFu".
        out += kAlphabet[a >> 2];
        out += kAlphabet[((a & 0x03) << 4) | (b >> 4)];
        out += kAlphabet[((b & 0x0F) << 2) | (c >> 6)];
        out += kAlphabet[c & 0x3F];
    }
    const std::size_t rest = bytes.size() - i;
    // One or two bytes remain; missing bits count as zero and "=" fills the group. "M" gives
    // "TQ==" and "Ma" gives "TWE=".
    if (rest > 0) {
        auto a = static_cast<unsigned char>(bytes[i]);
        unsigned char b = rest > 1 ? static_cast<unsigned char>(bytes[i + 1]) : 0;
        out += kAlphabet[a >> 2];
        out += kAlphabet[((a & 0x03) << 4) | (b >> 4)];
        out += rest > 1 ? kAlphabet[(b & 0x0F) << 2] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    // Padding is required and line breaks are not skipped. Empty text passes and decodes to an
    // empty string, distinct from nothing.
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int s[4];
        int padding = 0;
        for (int k = 0; k < 4; ++k) {
            char c = text[i + static_cast<std::size_t>(k)];
            // Padding counts only in the last two places of the final group; elsewhere "=" reaches
            // Sextet, which rejects it.
            if (c == '=' && last && k >= 2) {
                s[k] = 0;
                ++padding;
                continue;
            }
            // No character may follow padding inside the group, so "TQ=A" is refused.
            if (padding > 0) return std::nullopt;
            s[k] = Sextet(c);
            if (s[k] < 0) return std::nullopt;
        }
        const unsigned value = (static_cast<unsigned>(s[0]) << 18) | (static_cast<unsigned>(s[1]) << 12) |
                               (static_cast<unsigned>(s[2]) << 6) | static_cast<unsigned>(s[3]);
        out += static_cast<char>((value >> 16) & 0xFF);
        // Each "=" removes one output byte: "TWE=" yields two bytes and "TQ==" one.
        if (padding < 2) out += static_cast<char>((value >> 8) & 0xFF);
        if (padding < 1) out += static_cast<char>(value & 0xFF);
    }
    return out;
}
