#pragma once
// Digests and Base64 (RFC 4648, "+/" alphabet, "=" padding, no line breaks).
#include <optional>
#include <string>
#include <string_view>

std::string Sha256Hex(std::string_view bytes);
std::string Md5Hex(std::string_view bytes);
// The first digest sets up the crypto library, which takes over a millisecond;
// a host can pay that on another thread while it starts. Safe from any thread.
void PrepareDigests();
std::string Base64Encode(std::string_view bytes);
// Nothing for text that is not canonical Base64.
std::optional<std::string> Base64Decode(std::string_view text);
