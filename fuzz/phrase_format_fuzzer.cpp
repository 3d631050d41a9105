// Phrase formatting with any text and any arguments. Input: the phrase on the
// first line, then one argument a line; a line "#digits" is a number.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzGame.h"
#include "core/ProtectedPreferences.h"
#include "platform/PhraseFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
    std::string pattern;
    std::getline(lines, pattern);
    std::vector<PhraseArgument> arguments;
    for (std::string line; std::getline(lines, line);) {
        auto number = line.starts_with('#') ? ParseInt64(line.substr(1)) : std::nullopt;
        if (number) arguments.emplace_back(*number);
        else arguments.emplace_back(line);
    }
    FormatPhrase(pattern, arguments);
    for (const PhraseArgument& argument : arguments) {
        if (const auto* number = std::get_if<std::int64_t>(&argument)) FormatGrouped(*number);
    }
    return 0;
}
