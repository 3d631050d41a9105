#include "platform/PhraseFormat.h"

#include <fmt/args.h>
#include <fmt/format.h>

namespace {
// Phrases have plain numbered places. A place with a format specification
// ("{0:>999999999}") could ask for any width and exhaust memory.
bool HasFormatSpecification(std::string_view pattern) {
    bool inPlace = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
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
    if (HasFormatSpecification(pattern)) return std::string(pattern);
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const auto& argument : arguments) {
        if (const auto* text = std::get_if<std::string>(&argument)) {
            store.push_back(*text);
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

std::string FormatGrouped(std::int64_t value) {
    std::string digits = std::to_string(value);
    const bool negative = value < 0;
    std::string body = negative ? digits.substr(1) : digits;
    std::string grouped;
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (i > 0 && (body.size() - i) % 3 == 0) grouped += ' ';
        grouped += body[i];
    }
    return negative ? "-" + grouped : grouped;
}
