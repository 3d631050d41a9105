#pragma once
// Fills the numbered places {0}, {1}, ... of a phrase. A malformed phrase, one
// that asks for a place without an argument, or one whose place carries a
// format options ("{0:>8}"), comes back as its raw text.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

using PhraseArgument = std::variant<std::string, std::int64_t>;

std::string FormatPhrase(std::string_view pattern, const std::vector<PhraseArgument>& arguments);

// A phrase filled many times with one text argument, such as a battle log line:
// split once, then each fill is two appends. Any pattern beyond plain text,
// doubled braces and {0} places is filled by FormatPhrase, so the text is the same.
class OnePlacePhrase {
public:
    explicit OnePlacePhrase(std::string pattern);
    void AppendTo(std::string& out, const std::string& argument) const;

private:
    std::string pattern_;
    bool plain_ = true;
    // Literal text around the places: pieces_.size() == places + 1.
    std::vector<std::string> pieces_;
};
// Whole number with groups of three digits separated by a single space ("N0").
std::string FormatGrouped(std::int64_t value);
