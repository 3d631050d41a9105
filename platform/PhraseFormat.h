#pragma once
// Fills the numbered places {0}, {1}, ... of a phrase. A malformed phrase, one
// that asks for a place without an argument, or one whose place carries a
// format specification ("{0:>8}"), comes back as its raw text.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

using PhraseArgument = std::variant<std::string, std::int64_t>;

std::string FormatPhrase(std::string_view pattern, const std::vector<PhraseArgument>& arguments);
// Whole number with groups of three digits separated by a single space ("N0").
std::string FormatGrouped(std::int64_t value);
