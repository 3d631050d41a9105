// The compact number display for every whole number, checked against the
// digits of the number itself: the shown value is the number cut (never
// rounded) to two decimals of its unit.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "FuzzGame.h"
#include "core/GameManager.h"

namespace {
constexpr std::size_t kDecimals = 2;
constexpr std::size_t kDigitsPerStep = 3;
constexpr const char* kSuffixes = "KMGTP";
constexpr std::size_t kSteps = 5;

// The same text worked out from the decimal digits alone.
std::string Expected(std::int64_t amount) {
    const std::string digits = std::to_string(amount);
    if (amount < 0 || digits.size() <= kDigitsPerStep) return digits;
    const std::size_t step = std::min((digits.size() - 1) / kDigitsPerStep, kSteps);
    const std::size_t wholeDigits = digits.size() - step * kDigitsPerStep;
    std::string decimals = digits.substr(wholeDigits, kDecimals);
    while (!decimals.empty() && decimals.back() == '0') decimals.pop_back();
    std::string text = digits.substr(0, wholeDigits);
    if (!decimals.empty()) text += "." + decimals;
    return text + kSuffixes[step - 1];
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::int64_t amount = 0;
    std::memcpy(&amount, data, std::min(size, sizeof amount));
    FuzzCheck(GameManager::ChangeNumber(amount) == Expected(amount));
    return 0;
}
