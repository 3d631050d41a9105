#include "platform/PhraseFormat.h"

#include <fmt/args.h>
#include <fmt/format.h>

std::string FormatPhrase(std::string_view pattern, const std::vector<PhraseArgument>& arguments) {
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
