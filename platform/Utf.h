#pragma once
// UTF-8 <-> UTF-16 conversion; invalid input gives nothing instead of throwing.
#include <optional>
#include <string>
#include <string_view>

std::optional<std::u16string> Utf8ToUtf16(std::string_view text);
std::optional<std::string> Utf16ToUtf8(std::u16string_view text);
