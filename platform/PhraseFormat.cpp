/*
 * Fills phrase patterns through the fmt library and groups digits for display. FormatPhrase
 * screens a pattern for format options before fmt sees it, and falls back to the raw pattern when
 * fmt rejects it. OnePlacePhrase splits its pattern once in the constructor; AppendTo then joins
 * the pieces, or hands the whole pattern to FormatPhrase when the split gave up.
 */
#include "platform/PhraseFormat.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <functional>
#include <utility>

namespace {
// Phrases have plain numbered places. A place with format options
// ("{0:>999999999}") could ask for any width and exhaust memory.
bool HasFormatOptions(std::string_view pattern) {
    bool inPlace = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Skips both braces of a pair, so the colon in "{{0:5}}" counts as literal text.
        if (!inPlace && c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
            ++i;
        } else if (c == '{') {
            inPlace = true;
        } else if (c == '}') {
            inPlace = false;
        } else if (inPlace && c == ':') {
            return true;
        }
    }
    return false;
}
}

std::string FormatPhrase(std::string_view pattern, const std::vector<PhraseArgument>& arguments) {
    if (HasFormatOptions(pattern)) return std::string(pattern);
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    store.reserve(arguments.size(), 0);
    for (const auto& argument : arguments) {
        if (const auto* text = std::get_if<std::string>(&argument)) {
            // The arguments outlive the formatting: no copy of the text.
            store.push_back(std::cref(*text));
        } else {
            store.push_back(std::get<std::int64_t>(argument));
        }
    }
    try {
        return fmt::vformat(pattern, store);
    } catch (const fmt::format_error&) {
        return std::string(pattern);
    }
}

OnePlacePhrase::OnePlacePhrase(std::string pattern) : pattern_(std::move(pattern)) {
    constexpr std::string_view kPlace = "{0}";
    pieces_.emplace_back();
    for (std::size_t i = 0; i < pattern_.size() && plain_; ++i) {
        const char c = pattern_[i];
        // Tested before the place, so "{{0}}" becomes the literal text "{0}".
        const bool doubled = (c == '{' || c == '}') && i + 1 < pattern_.size() && pattern_[i + 1] == c;
        if (doubled) {
            pieces_.back() += c;
            ++i;
        } else if (std::string_view(pattern_).substr(i, kPlace.size()) == kPlace) {
            // Each place starts a new piece: "{0} hits {0}" splits into "", " hits " and "".
            pieces_.emplace_back();
            i += kPlace.size() - 1;
        } else if (c == '{' || c == '}') {
            // A lone brace or another place such as {1} ends the loop; the partial pieces are then
            // never used.
            plain_ = false;
        } else {
            pieces_.back() += c;
        }
    }
}

void OnePlacePhrase::AppendTo(std::string& out, const std::string& argument) const {
    if (!plain_) {
        out += FormatPhrase(pattern_, {argument});
        return;
    }
    out += pieces_.front();
    for (std::size_t i = 1; i < pieces_.size(); ++i) {
        out += argument;
        out += pieces_[i];
    }
}

std::string FormatGrouped(std::int64_t value) {
    std::string digits = std::to_string(value);
    const bool negative = value < 0;
    // Dropping the sign from the text avoids negating the value, which would overflow for the
    // smallest int64.
    std::string body = negative ? digits.substr(1) : digits;
    std::string grouped;
    for (std::size_t i = 0; i < body.size(); ++i) {
        // For 1234567 a space goes in at i = 1 and i = 4, giving "1 234 567".
        if (i > 0 && (body.size() - i) % 3 == 0) grouped += ' ';
        grouped += body[i];
    }
    return negative ? "-" + grouped : grouped;
}
