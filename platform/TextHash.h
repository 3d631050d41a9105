#pragma once
// A hash for maps keyed by text. With the standard library's own hash for
// strings, a map of up to 20 entries is searched by comparing the key with
// every entry in turn; this one makes every search a single hashed look-up.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

struct TextHash {
    std::size_t operator()(const std::string& text) const noexcept { return std::hash<std::string_view>{}(text); }
};
