#pragma once
// Fills the numbered places {0}, {1}, ... of a phrase. A malformed phrase, or
// one that asks for a place without an argument, comes back as its raw text.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

using PhraseArgument = std::variant<std::string, std::int64_t>;

std::string FormatPhrase(std::string_view pattern, const std::vector<PhraseArgument>& arguments);
// Whole number with groups of three digits separated by a single space ("N0").
std::string FormatGrouped(std::int64_t value);
